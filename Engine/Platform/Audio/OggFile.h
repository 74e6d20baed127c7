#pragma once
// OggFile: Ogg Vorbis decoding of a whole file, through OggVorbisFile. Any thread; no shared state.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Platform/Audio/PcmAudio.h"

namespace Engine {

struct OggFile {
    /// Decodes a whole file held in memory. Mono and stereo only; false with `error` set otherwise,
    /// and when the decoded samples would take more than `maxBytes` (checked against the length
    /// the stream declares before decoding, and again while decoding, as a damaged file may lie).
    static bool Decode(const std::vector<std::uint8_t>& bytes, PcmAudio& out, std::string& error,
                       std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
};

}  // namespace Engine
