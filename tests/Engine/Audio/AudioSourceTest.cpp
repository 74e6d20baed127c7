/*
 * Steps a source through fixed frames of 1/60 s and checks its state, its time and, for looping,
 * the recorded output. At 48 kHz a frame is 800 samples, which is where the expected times come
 * from. The tests move the source between playing, paused and stopped by calls, by clip changes
 * and by enabling or disabling, and treat one-shots as playback that leaves the clip's time alone.
 */
#include "Engine/Audio/AudioSource.h"

#include <gtest/gtest.h>

#include "Engine/Audio/AudioTest.h"
#include "Engine/Core/Debug.h"

using Engine::AudioClip;

namespace {

// Hides the engine class of the same name, so the tests write Engine::AudioSource in full.
class AudioSource : public AudioTest {};

}  // namespace

TEST_F(AudioSource, PlaybackEndsOnTheFrameItsTimeRunsOut) {
    // Frames of 1/60 s: the clip stops at the first frame whose advance reaches its end.
    struct Case {
        int samples, frequency;
        float pitch;
        int lastFrame;
    } cases[] = {
        {24000, 48000, 1.0f, 30},  // exactly half a second
        {22050, 44100, 1.0f, 30},  // the same at another rate
        {24000, 48000, 2.0f, 15},  // twice as fast
        {1000, 48000, 1.0f, 2},    // 1.25 frames long
        {800, 48000, 1.0f, 1},     // exactly one frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.samples << " samples at " << c.frequency << " Hz, pitch " << c.pitch);
        Engine::AudioSource* source = MakeSource(FlatClip(c.samples, 0.5f, c.frequency));
        source->pitch = c.pitch;
        source->Play();
        // Runs up to the frame before the expected last one. When lastFrame is 1 the loop is
        // skipped and the single frame below must end playback.
        for (int frame = 1; frame < c.lastFrame; ++frame) {
            Frames(1);
            ASSERT_TRUE(source->isPlaying()) << "frame " << frame;
        }
        Frames(1);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_FALSE(source->isPaused());
        // A clip that runs out goes back to time 0 and does not stay at its end.
        EXPECT_EQ(source->timeSamples(), 0);
        // Removes the source so that the next case runs without it.
        Engine::DestroyImmediate(source->sceneObject());
    }
}

TEST_F(AudioSource, PausedSourceHoldsItsTimeAndIsToldApartFromAStoppedOne) {
    Engine::AudioSource* source = MakeSource(FlatClip(24000));  // 30 frames long
    source->UnPause();
    source->Pause();
    EXPECT_FALSE(source->isPaused()) << "pausing or resuming a stopped source does nothing";

    source->Play();
    Frames(10);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // Ten frames of 800 samples.
    EXPECT_EQ(source->timeSamples(), 8000);
    Frames(10);
    EXPECT_EQ(source->timeSamples(), 8000);
    EXPECT_NEAR(source->time(), 8000.0f / kRate, 1e-6f);

    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 8000) << "Play resumes a paused source";
    // The source is already playing, so this must change nothing, or the frame counts that follow
    // would be off.
    source->UnPause();
    // Ten of the 30 frames were played before the pause, so 20 remain: still playing after 19,
    // finished after one more.
    Frames(19);
    EXPECT_TRUE(source->isPlaying()) << "paused frames do not count towards the end";
    Frames(1);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    Frames(5);
    source->Pause();
    // Stopping from the paused state must clear the pause too, or the UnPause below would start
    // the sound again.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->isPaused());
    EXPECT_EQ(source->time(), 0.0f);
    source->UnPause();
    EXPECT_FALSE(source->isPlaying()) << "a stopped source cannot be resumed";
}

TEST_F(AudioSource, LoopWrapsSampleExactlyInTimeAndInTheOutput) {
    // A 1000-sample saw below the limiter's knee: 800 output frames a step never line up with its end.
    AudioClip* clip = AudioClip::Create("saw", 1000, 1, kRate);
    std::vector<float> saw(1000);
    // Peaks at 999 / 2000, just under 0.5. Each sample differs from its neighbours, so a wrap that
    // is off by one shows up.
    for (int i = 0; i < 1000; ++i) saw[static_cast<std::size_t>(i)] = static_cast<float>(i) / 2000.0f;
    clip->SetData(saw, 0);
    Engine::AudioSource* source = MakeSource(clip);
    source->loop = true;
    source->Play();
    for (int frame = 1; frame <= 20; ++frame) {
        Frames(1);
        ASSERT_TRUE(source->isPlaying());
        // After two frames the time is 1600, which wraps to 600.
        ASSERT_EQ(source->timeSamples(), (frame * kFramesPerStep) % 1000) << "frame " << frame;
    }
    // Past the 5 ms fade-in every output sample is the clip's, across every wrap.
    const std::vector<float>& out = null->recording().samples;
    ASSERT_GE(out.size(), 2u * 19 * kFramesPerStep);
    // Starts at 240 because 5 ms at 48 kHz is 240 frames. Clip and output run at the same rate, so
    // output frame i is clip sample i % 1000; the factor 2 picks the left channel.
    for (std::size_t i = 240; i < 19u * kFramesPerStep; ++i) ASSERT_FLOAT_EQ(out[2 * i], saw[i % 1000]) << "output frame " << i;
}

TEST_F(AudioSource, ClipChangeDisableAndReenableFollowTheComponent) {
    AudioClip* first = FlatClip(48000);
    Engine::AudioSource* source = MakeSource(first);
    source->Play();
    Frames(2);
    // No frame runs before the check, so the change of clip must show at once.
    source->clip = FlatClip(48000);
    EXPECT_FALSE(source->isPlaying()) << "a new clip stops the old one";

    source->Play();
    Frames(2);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "a disabled source does not play";

    // Set while the source is disabled, so that the enable on the next line is what starts
    // playback.
    source->playOnAwake = true;
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying()) << "playOnAwake plays on every enable";
    // Enabling starts from the beginning, not from where the disabled source had got to.
    EXPECT_EQ(source->timeSamples(), 0);
    source->sceneObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->isPaused());
}

TEST_F(AudioSource, SeekClampsIntoTheClip) {
    Engine::AudioSource* source = MakeSource(FlatClip(4800));
    source->Play();
    source->SetTime(0.05f);
    EXPECT_EQ(source->timeSamples(), 2400);
    source->SetTimeSamples(100000);
    // The last valid index of a 4800-sample clip, so a seek beyond the end lands inside the clip.
    EXPECT_EQ(source->timeSamples(), 4799);
    source->SetTimeSamples(-5);
    EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(AudioSource, PlayWithoutAClipWarnsAndStaysStopped) {
    Engine::AudioSource* source = MakeSource(nullptr);
    Engine::Debug::ScopedCapture log;
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "AudioSource 'Source': Play without a clip"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "AudioSource 'Source': PlayOneShot without a clip"));
}

TEST_F(AudioSource, OneShotPlaysOverTheClipAndEndsOnItsOwn) {
    Engine::AudioSource* source = MakeSource(FlatClip(48000));
    // 1000 samples last 1.25 frames, so the one-shot is still heard after one frame and over after
    // two. The source's own clip was not started, so isPlaying reflects the one-shot alone.
    source->PlayOneShot(FlatClip(1000));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f) << "a one-shot does not move the clip's time";
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->PlayOneShot(FlatClip(1000));
    source->Stop();
    EXPECT_FALSE(source->isPlaying()) << "Stop ends one-shots too";
}
