// The mixer at load: 64 voices (mono and stereo, looping, at clip rates that need resampling)
// mixed into 10 s of 48 kHz stereo in 512-frame device blocks, with the voice list republished
// every 800 frames as a 60 Hz game would. Reports the mixer's CPU time as a fraction of real time.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Audio/AudioMixer.h"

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

void Mix64VoicesFor10Seconds(benchmark::State& state) {
    std::vector<Engine::AudioVoice> voices = MakeVoices();
    std::vector<float> block(2 * kBlock);
    constexpr long long kTotal = static_cast<long long>(kRate) * kSeconds;
    for (auto _ : state) {
        Engine::AudioMixer mixer(kRate);
        long long rendered = 0;
        long long nextPublish = 0;
        while (rendered < kTotal) {
            if (rendered >= nextPublish) {
                // Gains move a little each frame, so the ramps are always at work.
                for (auto& v : voices) v.gainLeft = 1.0f - v.gainLeft;
                mixer.Publish(voices);
                nextPublish += kFramesPerPublish;
            }
            mixer.Render(block.data(), kBlock);
            rendered += kBlock;
        }
        benchmark::DoNotOptimize(block.data());
    }
    // Seconds of CPU per second of audio: below 1 keeps up; 0.01 is one percent of a core.
    state.counters["cpu_fraction_of_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(Mix64VoicesFor10Seconds)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
