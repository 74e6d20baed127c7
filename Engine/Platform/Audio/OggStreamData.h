#pragma once
// OggStreamData: an Ogg Vorbis file kept encoded in memory, for a streamed AudioClip. Each Open
// gives an independent decoder (an OggVorbisFile) on the shared bytes; the decoded values are
// those OggFile::Decode gives for the whole file. Open and the decoders: one thread at a time per
// decoder.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioStreamData.h"

namespace Engine {

class OggStreamData : public AudioStreamData {
public:
    /// Reads the stream's header and length without decoding it. nullptr with `error` set for data
    /// that OggVorbisFile::Open refuses, or that is longer than an int of frames.
    static std::shared_ptr<OggStreamData> Make(std::vector<std::uint8_t> bytes, std::string& error);

    int frames() const override { return m_frames; }
    int channels() const override { return m_channels; }
    int frequency() const override { return m_frequency; }
    std::unique_ptr<AudioDecoder> Open() const override;

    const std::vector<std::uint8_t>& bytes() const { return *m_bytes; }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> m_bytes;
    int m_frames = 0;
    int m_channels = 0;
    int m_frequency = 0;
};

}  // namespace Engine
