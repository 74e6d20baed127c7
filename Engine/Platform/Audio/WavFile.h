#pragma once
// WavFile: RIFF WAVE reading (any format SDL reads, converted to float) and writing (16-bit PCM).
// Any thread; no shared state.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Platform/Audio/PcmAudio.h"

namespace Engine {

struct WavFile {
    /// Decodes a whole file held in memory. Mono and stereo only; false with `error` set otherwise,
    /// when a chunk claims more bytes than the file holds (checked before anything is allocated),
    /// or when the decoded samples would take more than `maxBytes`.
    static bool Decode(const std::vector<std::uint8_t>& bytes, PcmAudio& out, std::string& error,
                       std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
    /// Writes `audio` as 16-bit PCM (values clamped to -1..1, rounded to nearest). False with
    /// `error` set when the file cannot be written or the audio has no channels or rate.
    static bool Write(const std::filesystem::path& file, const PcmAudio& audio, std::string& error);
};

}  // namespace Engine
