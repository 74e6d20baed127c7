/*
 * Keeps a ring of decoded frames between one producer and one consumer. Fill runs Decode into free
 * slots and then raises m_written; Frame reads below that mark and Release raises m_read, which
 * frees slots for the next Fill. Both counters count frames since the stream began and only grow,
 * so a frame's slot is its number modulo m_capacity.
 */
#include "Engine/Audio/AudioStream.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioStream::AudioStream(std::unique_ptr<AudioDecoder> decoder, int frames, int channels, int frequency, double position,
                         bool loop)
    : m_decoder(std::move(decoder)),
      m_frames(std::max(frames, 1)),
      m_channels(channels == 2 ? 2 : 1),
      m_startPosition(position),
      m_startFrame(std::clamp(static_cast<int>(std::floor(position)), 0, m_frames - 1)),
      m_loop(loop),
      m_capacity(std::max(static_cast<int>(std::ceil(kRingSeconds * frequency)), 2)),
      m_ring(static_cast<std::size_t>(m_capacity) * m_channels, 0.0f),
      m_decodeAt(m_startFrame) {
    if (!m_decoder || (m_startFrame > 0 && !m_decoder->Seek(m_startFrame))) m_ended = m_broken = true;
}

void AudioStream::SetLoop(bool loop) {
    m_loop = loop;
    // A broken stream stays ended, since Decode would call a decoder that may be null.
    if (loop && !m_broken) m_ended = false;
}

int AudioStream::Decode(float* out, int frames) {
    if (m_decodeAt >= m_frames) {
        if (!m_loop) {
            m_ended = true;
            return 0;
        }
        if (!m_decoder->Seek(0)) {
            m_ended = m_broken = true;
            return 0;
        }
        m_decodeAt = 0;
    }
    const int want = std::min(frames, m_frames - m_decodeAt);
    int got = m_decoder->Read(out, want);
    if (got <= 0) {
        // Data that ends early (or breaks) plays as silence, so the clip keeps its length and time.
        std::fill(out, out + static_cast<std::ptrdiff_t>(want) * m_channels, 0.0f);
        got = want;
    }
    m_decodeAt += got;
    return got;
}

void AudioStream::Fill(int aheadFrames) {
    const std::int64_t target = std::clamp(aheadFrames, 0, m_capacity);
    while (!m_ended) {
        const std::int64_t written = m_written.load(std::memory_order_relaxed);
        const std::int64_t have = written - m_read.load(std::memory_order_acquire);
        if (have >= target) return;
        const int slot = static_cast<int>(written % m_capacity);
        // One pass stops at the ring's end so the decoder writes one unbroken run. With capacity
        // 100, 90 frames written and released and a target of 30, the first pass fills slots 90 to
        // 99 and the next slots 0 to 19.
        const int count = static_cast<int>(std::min<std::int64_t>(target - have, m_capacity - slot));
        const int got = Decode(&m_ring[static_cast<std::size_t>(slot) * m_channels], count);
        // The release store comes after the samples are written, so a mixer that sees the new
        // count also sees them.
        if (got > 0) m_written.store(written + got, std::memory_order_release);
    }
}

int AudioStream::buffered() const {
    return static_cast<int>(m_written.load(std::memory_order_acquire) - m_read.load(std::memory_order_acquire));
}

const float* AudioStream::Frame(std::int64_t index) const {
    if (index < m_read.load(std::memory_order_relaxed) || index >= m_written.load(std::memory_order_acquire)) return nullptr;
    return &m_ring[static_cast<std::size_t>(index % m_capacity) * m_channels];
}

void AudioStream::Release(std::int64_t index) {
    const std::int64_t read = m_read.load(std::memory_order_relaxed);
    const std::int64_t upTo = std::min(index, m_written.load(std::memory_order_acquire));
    // An index at or behind the read point changes nothing, so freed frames never come back.
    if (upTo > read) m_read.store(upTo, std::memory_order_release);
}

}  // namespace Engine
