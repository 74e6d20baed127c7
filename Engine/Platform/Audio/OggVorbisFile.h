#pragma once
// OggVorbisFile: one open Ogg Vorbis stream read from bytes in memory, through Xiph's reference
// decoder (libvorbisfile), which is made to survive hostile input. OggFile decodes whole files with
// it; OggStreamData gives each playing voice one. One thread at a time; the bytes must outlive it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {

class OggVorbisFile {
public:
    /// Opens the stream; nullptr with `error` set for data that is not Ogg Vorbis, is neither mono
    /// nor stereo, has no known length, or chains links of different channels or rates.
    static std::unique_ptr<OggVorbisFile> Open(std::span<const std::uint8_t> bytes, std::string& error);
    ~OggVorbisFile();
    OggVorbisFile(const OggVorbisFile&) = delete;
    OggVorbisFile& operator=(const OggVorbisFile&) = delete;

    int channels() const { return m_channels; }
    int frequency() const { return m_frequency; }
    /// Frames per channel, as the stream's last page tells (the decoded count may differ in a
    /// damaged file).
    std::int64_t frames() const { return m_frames; }

    /// Decodes up to `frames` frames into `out` (interleaved, each sample clamped to -1..1, a
    /// non-finite one made 0); the count written, 0 at the end or on an error the stream cannot
    /// go past.
    int Read(float* out, int frames);
    /// Makes the next Read start at `frame`, sample-exact; false when the stream cannot seek there.
    bool Seek(std::int64_t frame);

private:
    struct State;
    explicit OggVorbisFile(std::span<const std::uint8_t> bytes);

    std::unique_ptr<State> m_state;
    int m_channels = 0;
    int m_frequency = 0;
    std::int64_t m_frames = 0;
};

}  // namespace Engine
