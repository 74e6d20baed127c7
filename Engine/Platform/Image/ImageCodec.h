#pragma once
// PNG encoding and decoding (SDL2_image underneath). Pixels are RGBA8, rows from the top down, the
// order PNG files use. Every function returns false on failure and then leaves its outputs empty;
// the reason is in `error` where asked for. Main thread only (SDL's error text is global).

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Color.h"

namespace Engine::ImageCodec {

bool DecodePng(const std::vector<std::uint8_t>& bytes, int& width, int& height, std::vector<Color32>& pixels,
               std::string* error = nullptr);
bool EncodePng(int width, int height, const std::vector<Color32>& pixels, std::vector<std::uint8_t>& bytes,
               std::string* error = nullptr);
/// Writes the PNG to `path`, creating no folders.
bool WritePng(const std::string& path, int width, int height, const std::vector<Color32>& pixels,
              std::string* error = nullptr);
/// Reads and decodes a PNG file.
bool ReadPng(const std::string& path, int& width, int& height, std::vector<Color32>& pixels, std::string* error = nullptr);

}  // namespace Engine::ImageCodec
