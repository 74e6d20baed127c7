#include "Engine/Platform/Audio/OggFile.h"

#include <cstdlib>

// The decoder's code comes from the stb library; only its declarations are compiled here.
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Engine {

bool OggFile::Decode(const std::vector<std::uint8_t>& bytes, PcmAudio& out, std::string& error) {
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &decoded);
    if (frames <= 0 || !decoded) {
        std::free(decoded);
        return error = "not a readable Ogg Vorbis stream", false;
    }
    if (channels != 1 && channels != 2) {
        std::free(decoded);
        return error = "only mono and stereo are supported, not " + std::to_string(channels) + " channels", false;
    }
    out.channels = channels;
    out.frequency = rate;
    out.samples.resize(static_cast<std::size_t>(frames) * channels);
    for (std::size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = decoded[i] / 32768.0f;
    std::free(decoded);
    return true;
}

}  // namespace Engine
