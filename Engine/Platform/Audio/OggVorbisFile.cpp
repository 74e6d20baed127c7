#include "Engine/Platform/Audio/OggVorbisFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

// The header's own default callbacks read FILE*s; memory is read through ours.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Engine {

namespace {

// The bytes as the decoder's data source: a read position over memory.
struct MemorySource {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto& memory = *static_cast<MemorySource*>(source);
    if (size == 0) return 0;
    const std::size_t items = std::min(count, (memory.bytes.size() - memory.position) / size);
    // Empty bytes may come with a null pointer, which memcpy must never see.
    if (items == 0) return 0;
    std::memcpy(out, memory.bytes.data() + memory.position, items * size);
    memory.position += items * size;
    return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& memory = *static_cast<MemorySource*>(source);
    const auto size = static_cast<ogg_int64_t>(memory.bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(memory.position);
    else if (whence == SEEK_END) base = size;
    else if (whence != SEEK_SET) return -1;
    if (offset < -base || offset > size - base) return -1;
    memory.position = static_cast<std::size_t>(base + offset);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemorySource*>(source)->position); }

float Sample(float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; }

}  // namespace

struct OggVorbisFile::State {
    MemorySource source;
    OggVorbis_File file{};
};

OggVorbisFile::OggVorbisFile(std::span<const std::uint8_t> bytes) : m_state(std::make_unique<State>()) {
    m_state->source.bytes = bytes;
}

OggVorbisFile::~OggVorbisFile() {
    if (m_state) ov_clear(&m_state->file);
}

std::unique_ptr<OggVorbisFile> OggVorbisFile::Open(std::span<const std::uint8_t> bytes, std::string& error) {
    std::unique_ptr<OggVorbisFile> ogg(new OggVorbisFile(bytes));
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    if (ov_open_callbacks(&ogg->m_state->source, &ogg->m_state->file, nullptr, 0, callbacks) != 0) {
        // A failed open has already freed what it took.
        ogg->m_state.reset();
        return error = "not a readable Ogg Vorbis stream", nullptr;
    }
    OggVorbis_File& file = ogg->m_state->file;
    const vorbis_info* first = ov_info(&file, 0);
    if (!first) return error = "not a readable Ogg Vorbis stream", nullptr;
    ogg->m_channels = first->channels;
    ogg->m_frequency = static_cast<int>(std::clamp<long>(first->rate, 0, std::numeric_limits<int>::max()));
    if (ogg->m_channels != 1 && ogg->m_channels != 2)
        return error = "only mono and stereo are supported, not " + std::to_string(ogg->m_channels) + " channels", nullptr;
    // Each link of a chained stream has its own header; one clip keeps one layout throughout.
    for (long link = 1; link < ov_streams(&file); ++link) {
        const vorbis_info* info = ov_info(&file, static_cast<int>(link));
        if (!info || info->channels != first->channels || info->rate != first->rate)
            return error = "chained Ogg Vorbis links differ in channels or sample rate", nullptr;
    }
    ogg->m_frames = ov_pcm_total(&file, -1);
    if (ogg->m_frames <= 0 || ogg->m_frequency <= 0) return error = "an Ogg Vorbis stream of unknown length", nullptr;
    return ogg;
}

int OggVorbisFile::Read(float* out, int frames) {
    int written = 0;
    while (written < frames) {
        float** pcm = nullptr;
        int link = 0;
        const long got = ov_read_float(&m_state->file, &pcm, frames - written, &link);
        // A hole is lost data the decoder has already stepped over; anything else below 0 ends the stream.
        if (got == OV_HOLE) continue;
        if (got <= 0) break;
        const vorbis_info* info = ov_info(&m_state->file, link);
        if (!info || info->channels != m_channels) break;
        for (long i = 0; i < got; ++i) {
            for (int c = 0; c < m_channels; ++c) *out++ = Sample(pcm[c][i]);
        }
        written += static_cast<int>(got);
    }
    return written;
}

bool OggVorbisFile::Seek(std::int64_t frame) { return frame >= 0 && ov_pcm_seek(&m_state->file, frame) == 0; }

}  // namespace Engine
