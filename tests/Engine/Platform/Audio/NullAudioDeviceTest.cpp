/*
 * Checks the audio device that renders without sound hardware. The first test drives it by hand
 * and counts the sample frames it asks of the mixer. The second runs the whole engine headless for
 * 100 frames, with a component that starts a tone in chosen frames, then decodes the WAV file
 * written by the run and looks for sound at exactly those places.
 */
#include "Engine/Platform/Audio/NullAudioDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/EngineTest.h"
#include "Engine/Platform/Audio/WavFile.h"
#include "Engine/Platform/LaunchSettings.h"
#include "Engine/Platform/Runtime.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Time/Time.h"

TEST(NullAudioDevice, RendersTheFramesOfEachStepCarryingTheFraction) {
    // At 1000 Hz a step of 1/60 s is 16.67 frames, so the totals after one, two and three steps
    // are 16, 33 and 50. Dropping the fraction each time would give 960 after 60 steps instead of
    // 1000.
    struct Case {
        int rate;
        int steps;
        long long frames;
    } cases[] = {{1000, 1, 16}, {1000, 2, 33}, {1000, 3, 50}, {1000, 60, 1000}, {44100, 7, 7 * 735}, {48000, 600, 480000}};
    for (const Case& c : cases) {
        Engine::NullAudioDevice device(c.rate, true);
        Engine::AudioMixer mixer(device.sampleRate());
        device.Start(mixer);
        for (int i = 0; i < c.steps; ++i) device.Advance(1.0 / 60.0);
        EXPECT_EQ(device.framesRendered(), c.frames) << c.rate << " Hz, " << c.steps << " steps";
        // The recording is interleaved stereo, two samples to a frame.
        EXPECT_EQ(device.recording().samples.size(), static_cast<std::size_t>(2 * c.frames));
        device.Stop();
        device.Advance(1.0);
        EXPECT_EQ(device.framesRendered(), c.frames) << "a stopped device renders nothing";
    }
}

namespace {

// Plays its clip as a one-shot in the Update of each listed frame.
class ScheduledPlayer : public Engine::Behaviour {
    ENGINE_TYPE(ScheduledPlayer, "Tests.ScheduledPlayer", Engine::Behaviour)
public:
    std::vector<int> frames;
    Engine::Ref<Engine::AudioClip> clip;

protected:
    // Needs an AudioSource on the same object. A frame number listed twice would play the clip
    // twice.
    void Update() override {
        for (int frame : frames)
            if (frame == Engine::Time::frameCount) GetComponent<Engine::AudioSource>()->PlayOneShot(clip.Get());
    }
};

class NullAudioDeviceRun : public EngineTest {
protected:
    // Runtime::Run works inside the test process, so the render pipeline and screen are put back
    // here. The output folder lies beside the assets root, not in it, and is removed separately.
    void TearDown() override {
        Engine::RenderPipeline::Uninstall();
        Engine::Screen::Reset();
        EngineTest::TearDown();
        std::filesystem::remove_all(assets.root.parent_path() / "out");
    }

    AssetFolder assets;
};

}  // namespace

TEST_F(NullAudioDeviceRun, HeadlessRunWritesWhatWasHeardFromTheFramesOfEachPlay) {
    assets.Write("Scenes/BuildList.json", R"({"scenes": ["Empty"]})");
    assets.Write("Scenes/Empty.scene.json", R"({"roots": []})");
    const std::filesystem::path out = assets.root.parent_path() / "out" / "run.wav";
    std::filesystem::create_directories(out.parent_path());
    Engine::LaunchSettings settings;
    settings.headless = true;
    settings.frames = 100;
    settings.assetsDir = assets.root.string();
    settings.dataDir = (assets.root.parent_path() / "out" / "data").string();
    settings.audioOut = out.string();
    const std::vector<int> plays = {10, 40, 70};
    Engine::Debug::ScopedCapture log;
    // The callback adds the speaker to the run, as the scene on disk is empty.
    const int status = Engine::Runtime::Run(settings, [&plays] {
        Engine::AudioClip* tone = Engine::AudioClip::Create("tone", 4800, 1, 48000);  // 0.1 s
        std::vector<float> sine(4800);
        for (std::size_t i = 0; i < sine.size(); ++i) sine[i] = 0.9f * static_cast<float>(std::sin(6.283185307 * 440.0 * i / 48000.0));
        tone->SetData(sine, 0);
        Engine::SceneObject* object = Engine::SceneObject::Create("Speaker");
        // Turned off so that the one-shots are the sole source of sound.
        object->AddComponent<Engine::AudioSource>()->playOnAwake = false;
        auto* player = object->AddComponent<ScheduledPlayer>();
        player->frames = plays;
        player->clip = tone;
    });
    ASSERT_EQ(status, 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    std::ifstream in(out, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Engine::PcmAudio wav;
    std::string error;
    ASSERT_TRUE(Engine::WavFile::Decode(bytes, wav, error)) << error;
    ASSERT_EQ(wav.channels, 2);
    // At 48000 Hz and 60 steps per second each engine frame is 800 sample frames.
    ASSERT_EQ(wav.frames(), 100 * 800);
    // Mean square of the first channel, over count sample frames starting at from. A full 0.9 sine
    // would give about 0.4, so the limit of 0.01 below leaves wide room for volume and panning.
    auto energy = [&wav](int from, int count) {
        double sum = 0.0;
        for (int i = from; i < from + count; ++i) sum += wav.samples[static_cast<std::size_t>(2 * i)] * wav.samples[static_cast<std::size_t>(2 * i)];
        return sum / count;
    };
    // For frame 10 samples 7600 to 7999 must be silent and 8000 to 8399 must sound. The tone lasts
    // 4800 samples, or 6 engine frames, so it has ended long before the next play at frame 40.
    for (int frame : plays) {
        // A play in frame k's Update is heard from frame k's time on.
        EXPECT_LT(energy(frame * 800 - 400, 400), 1e-9) << "frame " << frame;
        EXPECT_GT(energy(frame * 800, 400), 0.01) << "frame " << frame;
    }
    // 32767/32768 is the largest 16-bit sample, where clipped sound would end up. The tone's peak
    // of 0.9 stays below it, as the plays do not overlap.
    for (float v : wav.samples) ASSERT_LT(std::fabs(v), 32767.0f / 32768.0f) << "nothing clips";
}
