// The mixer at load: 64 voices (mono and stereo, looping, at clip rates that need resampling)
// mixed into 10 s of 48 kHz stereo in 512-frame device blocks, with the voice list republished
// every 800 frames as a 60 Hz game would. Reports the mixer's CPU time as a fraction of real time.
// A second run streams 8 long stereo voices: the main thread's ring filling (over an in-memory
// decoder, so the cost of the decoding itself is left out) and the mixer's reading of the rings.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioStream.h"

namespace {

constexpr int kVoices = 64;
constexpr int kRate = 48000;
constexpr int kSeconds = 10;
constexpr int kBlock = 512;
constexpr int kFramesPerPublish = 800;

std::vector<Engine::AudioVoice> MakeVoices() {
    std::vector<Engine::AudioVoice> voices;
    const int rates[] = {44100, 48000, 22050, 32000};
    for (int i = 0; i < kVoices; ++i) {
        Engine::AudioVoice v;
        v.id = static_cast<std::uint64_t>(i + 1);
        v.channels = i % 3 == 0 ? 2 : 1;
        v.frequency = rates[i % 4];
        v.frames = v.frequency / 2 + 97 * i;  // about half a second, every length different
        std::vector<float> samples(static_cast<std::size_t>(v.frames) * v.channels);
        for (std::size_t n = 0; n < samples.size(); ++n) samples[n] = 0.05f * static_cast<float>(std::sin(0.01 * (i + 1) * n));
        v.data = std::make_shared<const std::vector<float>>(std::move(samples));
        v.rate = v.frequency * (0.75 + 0.01 * i);  // pitched: never a whole step
        v.loop = true;
        v.gainLeft = 0.3f + 0.01f * i;
        v.gainRight = 0.9f - 0.01f * i;
        voices.push_back(std::move(v));
    }
    return voices;
}

// Mixes kSeconds of audio in blocks, publishing the voices every kFramesPerPublish frames after
// `beforePublish` changed them, as the main thread does once a frame.
template <class BeforePublish>
void RenderAll(Engine::AudioMixer& mixer, std::vector<Engine::AudioVoice>& voices, std::vector<float>& block,
               BeforePublish beforePublish) {
    constexpr long long kTotal = static_cast<long long>(kRate) * kSeconds;
    long long rendered = 0;
    long long nextPublish = 0;
    while (rendered < kTotal) {
        if (rendered >= nextPublish) {
            beforePublish();
            mixer.Publish(voices);
            nextPublish += kFramesPerPublish;
        }
        mixer.Render(block.data(), kBlock);
        rendered += kBlock;
    }
    benchmark::DoNotOptimize(block.data());
}

// Seconds of CPU per second of audio: below 1 keeps up; 0.01 is one percent of a core.
void CountFractionOfRealTime(benchmark::State& state) {
    state.counters["cpu_fraction_of_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Mix64VoicesFor10Seconds(benchmark::State& state) {
    std::vector<Engine::AudioVoice> voices = MakeVoices();
    std::vector<float> block(2 * kBlock);
    for (auto _ : state) {
        Engine::AudioMixer mixer(kRate);
        // Gains move a little each frame, so the ramps are always at work.
        RenderAll(mixer, voices, block, [&] {
            for (auto& v : voices) v.gainLeft = 1.0f - v.gainLeft;
        });
    }
    CountFractionOfRealTime(state);
}
BENCHMARK(Mix64VoicesFor10Seconds)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Hands out a stored stereo signal, as a decoder of a long file would.
class StoredDecoder : public Engine::AudioDecoder {
public:
    explicit StoredDecoder(const std::vector<float>& samples) : m_samples(samples) {}
    int Read(float* out, int frames) override {
        const int total = static_cast<int>(m_samples.size() / 2);
        const int count = std::min(frames, total - m_at);
        std::copy_n(m_samples.begin() + 2 * static_cast<std::ptrdiff_t>(m_at), 2 * count, out);
        m_at += count;
        return count;
    }
    bool Seek(int frame) override {
        m_at = frame;
        return true;
    }

private:
    const std::vector<float>& m_samples;
    int m_at = 0;
};

void Stream8VoicesFor10Seconds(benchmark::State& state) {
    constexpr int kStreams = 8;
    constexpr int kClipRate = 44100;
    constexpr int kClipFrames = kClipRate * 30;
    std::vector<float> samples(2 * static_cast<std::size_t>(kClipFrames));
    for (std::size_t n = 0; n < samples.size(); ++n) samples[n] = 0.05f * static_cast<float>(std::sin(0.003 * n));
    std::vector<float> block(2 * kBlock);
    for (auto _ : state) {
        Engine::AudioMixer mixer(kRate);
        std::vector<Engine::AudioVoice> voices;
        for (int i = 0; i < kStreams; ++i) {
            Engine::AudioVoice v;
            v.id = static_cast<std::uint64_t>(i + 1);
            v.channels = 2;
            v.frequency = kClipRate;
            v.frames = kClipFrames;
            v.rate = kClipRate * (0.9 + 0.03 * i);
            v.loop = true;
            v.stream = std::make_shared<Engine::AudioStream>(std::make_unique<StoredDecoder>(samples), kClipFrames, 2, kClipRate,
                                                             1000.0 * i, true);
            voices.push_back(std::move(v));
        }
        RenderAll(mixer, voices, block, [&] {
            for (auto& v : voices) v.stream->Fill(static_cast<int>(v.rate * (0.5 + 1.0 / 60.0)) + 2);
        });
    }
    CountFractionOfRealTime(state);
}
BENCHMARK(Stream8VoicesFor10Seconds)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
