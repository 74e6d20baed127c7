/*
 * Make takes over the encoded bytes, opens them once to learn the layout and length, and keeps
 * only the bytes and those numbers. Each later Open builds a fresh decoder with its own position
 * over the same bytes.
 */
#include "Engine/Platform/Audio/OggStreamData.h"

#include <limits>

#include "Engine/Platform/Audio/OggVorbisFile.h"

namespace Engine {

namespace {

class OggDecoder : public AudioDecoder {
public:
    OggDecoder(std::shared_ptr<const std::vector<std::uint8_t>> bytes, std::unique_ptr<OggVorbisFile> ogg)
        : m_bytes(std::move(bytes)), m_ogg(std::move(ogg)) {}

    int Read(float* out, int frames) override { return m_ogg->Read(out, frames); }
    bool Seek(int frame) override { return m_ogg->Seek(frame); }

private:
    // Declared before m_ogg so that it is destroyed after it. Sharing ownership also lets a
    // decoder outlive the OggStreamData that made it.
    std::shared_ptr<const std::vector<std::uint8_t>> m_bytes;  ///< the decoder reads them in place
    std::unique_ptr<OggVorbisFile> m_ogg;
};

}  // namespace

std::shared_ptr<OggStreamData> OggStreamData::Make(std::vector<std::uint8_t> bytes, std::string& error) {
    auto data = std::make_shared<OggStreamData>();
    data->m_bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    // Opened on the bytes in their final place, and dropped when Make returns.
    std::unique_ptr<OggVorbisFile> ogg = OggVorbisFile::Open(*data->m_bytes, error);
    if (!ogg) return nullptr;
    if (ogg->frames() > std::numeric_limits<int>::max()) return error = "an Ogg Vorbis stream too long to play", nullptr;
    data->m_channels = ogg->channels();
    data->m_frequency = ogg->frequency();
    data->m_frames = static_cast<int>(ogg->frames());
    return data;
}

std::unique_ptr<AudioDecoder> OggStreamData::Open() const {
    // The text is discarded; a caller sees only nullptr.
    std::string error;
    std::unique_ptr<OggVorbisFile> ogg = OggVorbisFile::Open(*m_bytes, error);
    if (!ogg) return nullptr;
    return std::make_unique<OggDecoder>(m_bytes, std::move(ogg));
}

}  // namespace Engine
