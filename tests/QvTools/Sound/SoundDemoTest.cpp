// The sound demo (tests/Sound) run headless exactly as
//   rulo --headless --assets tests/Sound --script tests/Sound/sound.script --audio-out F.wav
// runs it: three buttons pressed through the real input path play their synth sounds, and the WAV
// read back shows each sound starting in the frame of its press, silence before, and no clipping.
// With RULO_SOUND_WAV set, the WAV that rulo itself wrote is checked instead.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/AssetCheck.h"
#include "Engine/Platform/Audio/PcmAudio.h"
#include "Engine/Platform/Audio/WavFile.h"
#include "Engine/Platform/LaunchSettings.h"
#include "Engine/Platform/Runtime.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Resources.h"
#include "QvTools/Sound/SoundTest.h"

namespace {

constexpr int kOutRate = 48000;
constexpr int kFrameSamples = kOutRate / 60;
/// The frames sound.script presses a button in.
constexpr int kPressFrames[] = {31, 61, 91};

/// Root mean square of both channels over output frames [from, from + count).
float Rms(const Engine::PcmAudio& audio, int from, int count) {
    double sum = 0;
    for (int f = from; f < from + count; ++f)
        for (int c = 0; c < audio.channels; ++c) {
            const double v = audio.samples[static_cast<std::size_t>(f * audio.channels + c)];
            sum += v * v;
        }
    return static_cast<float>(std::sqrt(sum / (count * audio.channels)));
}

}  // namespace

class SoundDemo : public SoundTest {
protected:
    void TearDown() override {
        SoundTest::TearDown();
        // What a run leaves set up beyond the toolkit fixture.
        Engine::RenderPipeline::Uninstall();
        Engine::Screen::Reset();
        Engine::Resources::SetAssetsFolder("");
    }

    /// The WAV of the run: the one `rulo` wrote when RULO_SOUND_WAV names it (the CTest chain),
    /// else one written by running the same here.
    std::string RunDemo() {
        if (const char* written = std::getenv("RULO_SOUND_WAV")) return written;
        Engine::LaunchSettings settings;
        settings.headless = true;
        settings.seed = 1;
        settings.assetsDir = RULO_TEST_SOURCE_DIR "/Sound";
        settings.script = RULO_TEST_SOURCE_DIR "/Sound/sound.script";
        settings.dataDir = (prefsDir / "data").string();
        settings.audioOut = (prefsDir / "sound.wav").string();
        Engine::Debug::ScopedCapture log;
        EXPECT_EQ(Engine::Runtime::Run(settings), 0);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
        EXPECT_EQ(log.Count(Engine::LogType::Exception), 0);
        return settings.audioOut;
    }
};

TEST_F(SoundDemo, ScriptedPressesStartEachSoundInItsFrameWithoutClipping) {
    const std::string file = RunDemo();

    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file << " cannot be read";
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Engine::PcmAudio audio;
    std::string error;
    ASSERT_TRUE(Engine::WavFile::Decode(bytes, audio, error)) << file << ": " << error;
    ASSERT_EQ(audio.frequency, kOutRate);
    ASSERT_GT(audio.frames(), (kPressFrames[2] + 2) * kFrameSamples);

    // A press in frame f is published at its end, so it sounds from the block of frame f + 1,
    // which starts at output frame f x kFrameSamples.
    for (int press : kPressFrames) {
        const int start = press * kFrameSamples;
        EXPECT_LT(Rms(audio, start - kFrameSamples, kFrameSamples), 1e-4f) << "before frame " << press;
        EXPECT_GT(Rms(audio, start, kFrameSamples), 0.02f) << "after frame " << press;
    }
    float peak = 0;
    for (float v : audio.samples) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, 0.999f);
}

TEST_F(SoundDemo, AssetsLoadWithoutAnError) {
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(Engine::AssetCheck::Run(RULO_TEST_SOURCE_DIR "/Sound"), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}
