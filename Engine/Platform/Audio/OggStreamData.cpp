#include "Engine/Platform/Audio/OggStreamData.h"

#include <algorithm>

// The decoder's code comes from the stb library; only its declarations are compiled here.
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Engine {

namespace {

stb_vorbis* OpenVorbis(const std::vector<std::uint8_t>& bytes) {
    int error = 0;
    return stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
}

class OggDecoder : public AudioDecoder {
public:
    OggDecoder(std::shared_ptr<const std::vector<std::uint8_t>> bytes, stb_vorbis* vorbis, int channels)
        : m_bytes(std::move(bytes)), m_vorbis(vorbis), m_channels(channels) {}
    ~OggDecoder() override { stb_vorbis_close(m_vorbis); }
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    int Read(float* out, int frames) override {
        m_shorts.resize(static_cast<std::size_t>(std::max(frames, 0)) * m_channels);
        const int got = stb_vorbis_get_samples_short_interleaved(m_vorbis, m_channels, m_shorts.data(), static_cast<int>(m_shorts.size()));
        // The same scale as a whole-file decode, so both paths give the same values.
        for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(got, 0)) * m_channels; ++i) out[i] = m_shorts[i] / 32768.0f;
        return std::max(got, 0);
    }

    bool Seek(int frame) override {
        if (frame == 0) return stb_vorbis_seek_start(m_vorbis) != 0;
        return stb_vorbis_seek(m_vorbis, static_cast<unsigned int>(frame)) != 0;
    }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> m_bytes;  ///< the decoder reads them in place
    stb_vorbis* m_vorbis;
    int m_channels;
    std::vector<short> m_shorts;
};

}  // namespace

std::shared_ptr<OggStreamData> OggStreamData::Make(std::vector<std::uint8_t> bytes, std::string& error) {
    auto data = std::make_shared<OggStreamData>();
    data->m_bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    stb_vorbis* vorbis = OpenVorbis(*data->m_bytes);
    if (!vorbis) return error = "not a readable Ogg Vorbis stream", nullptr;
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    data->m_channels = info.channels;
    data->m_frequency = static_cast<int>(info.sample_rate);
    data->m_frames = static_cast<int>(stb_vorbis_stream_length_in_samples(vorbis));
    stb_vorbis_close(vorbis);
    if (data->m_channels != 1 && data->m_channels != 2)
        return error = "only mono and stereo are supported, not " + std::to_string(data->m_channels) + " channels", nullptr;
    if (data->m_frames <= 0 || data->m_frequency <= 0) return error = "an Ogg Vorbis stream of unknown length", nullptr;
    return data;
}

std::unique_ptr<AudioDecoder> OggStreamData::Open() const {
    stb_vorbis* vorbis = OpenVorbis(*m_bytes);
    if (!vorbis) return nullptr;
    return std::make_unique<OggDecoder>(m_bytes, vorbis, m_channels);
}

}  // namespace Engine
