/*
 * Decodes an Ogg Vorbis stream chunk by chunk into one float buffer, holding it to the caller's
 * byte limit and to what an int can count. The result is moved into the output only at the end, so
 * a failed call leaves it untouched.
 */
#include "Engine/Platform/Audio/OggFile.h"

#include <algorithm>

#include "Engine/Platform/Audio/OggVorbisFile.h"

namespace Engine {

namespace {

constexpr int kChunkFrames = 4096;

std::string TooLong(std::size_t maxBytes) {
    return "decodes to more than the " + std::to_string(maxBytes) + " bytes a clip may take";
}

}  // namespace

bool OggFile::Decode(const std::vector<std::uint8_t>& bytes, PcmAudio& out, std::string& error, std::size_t maxBytes) {
    std::unique_ptr<OggVorbisFile> ogg = OggVorbisFile::Open(bytes, error);
    if (!ogg) return false;
    const auto channels = static_cast<std::size_t>(ogg->channels());
    // PcmAudio counts frames in an int.
    const std::size_t maxSamples = std::min<std::size_t>(maxBytes / sizeof(float), std::numeric_limits<int>::max());
    // Dividing the limit avoids overflow from multiplying a huge declared length: 80 bytes allow
    // 20 samples, or 10 stereo frames.
    if (static_cast<std::uint64_t>(ogg->frames()) > maxSamples / channels) return error = TooLong(maxBytes), false;
    std::vector<float> samples;
    samples.reserve(static_cast<std::size_t>(ogg->frames()) * channels);
    std::vector<float> chunk(kChunkFrames * channels);
    // A count of 0 also means an error the stream cannot pass; what was decoded before it is kept.
    while (const int got = ogg->Read(chunk.data(), kChunkFrames)) {
        if (samples.size() + got * channels > maxSamples) return error = TooLong(maxBytes), false;
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got * channels));
    }
    if (samples.empty()) return error = "no samples", false;
    out.channels = ogg->channels();
    out.frequency = ogg->frequency();
    out.samples = std::move(samples);
    return true;
}

}  // namespace Engine
