#pragma once
// WavFile: RIFF WAVE reading (any format SDL reads, converted to float) and writing (16-bit PCM).
// Any thread; no shared state.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Platform/Audio/PcmAudio.h"

namespace Engine {

struct WavFile {
    /// Decodes a whole file held in memory. Mono and stereo only; false with `error` set otherwise.
    static bool Decode(const std::vector<std::uint8_t>& bytes, PcmAudio& out, std::string& error);
    /// Writes `audio` as 16-bit PCM (values clamped to -1..1, rounded to nearest). False with
    /// `error` set when the file cannot be written or the audio has no channels or rate.
    static bool Write(const std::filesystem::path& file, const PcmAudio& audio, std::string& error);
};

}  // namespace Engine
