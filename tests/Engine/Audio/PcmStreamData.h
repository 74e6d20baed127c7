/*
 * Serves interleaved float samples through the engine's stream interface. Decoders made by Open
 * keep their own read position but share the sample buffer and the open count through shared
 * pointers, so they stay usable after the object that opened them is gone.
 */
#pragma once
// PcmStreamData: streamed-clip data over samples held in memory, so tests can compare a streamed
// clip with the same samples in an ordinary clip. It counts its open decoders.

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Audio/AudioStreamData.h"

class PcmStreamData : public Engine::AudioStreamData {
public:
    // The channel count must not be 0, since frame counts are found by dividing by it.
    PcmStreamData(std::vector<float> samples, int channels, int frequency)
        : m_samples(std::make_shared<const std::vector<float>>(std::move(samples))), m_channels(channels), m_frequency(frequency) {}

    int frames() const override { return static_cast<int>(m_samples->size()) / m_channels; }
    int channels() const override { return m_channels; }
    int frequency() const override { return m_frequency; }
    std::unique_ptr<Engine::AudioDecoder> Open() const override { return std::make_unique<Decoder>(*this); }

    /// Decoders opened and not yet destroyed.
    int openDecoders() const { return *m_open; }

private:
    class Decoder : public Engine::AudioDecoder {
    public:
        explicit Decoder(const PcmStreamData& data) : m_samples(data.m_samples), m_channels(data.m_channels), m_open(data.m_open) {
            ++*m_open;
        }
        ~Decoder() override { --*m_open; }
        int Read(float* out, int frames) override {
            const int total = static_cast<int>(m_samples->size()) / m_channels;
            // A read near the end is cut short: with 10 frames in total, position 8 and 4
            // requested, it returns 2, and the next read returns 0.
            const int count = std::clamp(total - m_at, 0, frames);
            std::copy_n(m_samples->begin() + static_cast<std::ptrdiff_t>(m_at) * m_channels, count * m_channels, out);
            m_at += count;
            return count;
        }
        bool Seek(int frame) override {
            // Seeking to the total itself fails, and a failed seek leaves the position as it was.
            if (frame < 0 || frame >= static_cast<int>(m_samples->size()) / m_channels) return false;
            m_at = frame;
            return true;
        }

    private:
        std::shared_ptr<const std::vector<float>> m_samples;
        int m_channels;
        std::shared_ptr<int> m_open;
        int m_at = 0;
    };

    std::shared_ptr<const std::vector<float>> m_samples;
    int m_channels;
    int m_frequency;
    // Held by pointer so that the const Open can still lead to a change in the count.
    std::shared_ptr<int> m_open = std::make_shared<int>(0);
};
