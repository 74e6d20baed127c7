#pragma once
// The Resources loaders of this layer: ".png" (a sprite over the whole picture, owning its texture;
// pivot at the centre, 100 pixels per unit) and ".sprite.json" (a generated shape, or a sprite cut
// from a PNG resource with its own rect, pivot, pixels per unit and border; see README.md). A file
// that fails logs one error line naming the file and the key, and loads nothing. Main thread only.

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Render/Sprite.h"

namespace Engine {

struct SpriteLoaders {
    /// Registers both loaders with Resources; a repeat call replaces them with themselves.
    static void Install();
    static std::unique_ptr<Object> LoadPng(const std::filesystem::path& file, const std::string& path);
    static std::unique_ptr<Object> LoadSpriteJson(const std::filesystem::path& file, const std::string& path);
};

}  // namespace Engine
