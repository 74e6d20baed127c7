#pragma once
// OggFile: Ogg Vorbis decoding. Any thread; no shared state.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Platform/Audio/PcmAudio.h"

namespace Engine {

struct OggFile {
    /// Decodes a whole file held in memory. Mono and stereo only; false with `error` set otherwise.
    static bool Decode(const std::vector<std::uint8_t>& bytes, PcmAudio& out, std::string& error);
};

}  // namespace Engine
