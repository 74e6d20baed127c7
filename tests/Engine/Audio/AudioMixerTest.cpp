/*
 * Drives the mixer directly, with no scene or device. Publish hands over the complete list of
 * voices and Render produces interleaved stereo, continuing from where the previous call stopped.
 * A voice keeps its place between lists until its serial changes, and a voice missing from the new
 * list fades out before it is dropped.
 */
#include "Engine/Audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using Engine::AudioVoice;

namespace {

constexpr int kRate = 48000;

// A constant level means that changes in the output come from gain, ramps or the limiter, not from
// the sound itself. The rate starts equal to the clip's frequency, which is normal pitch; tests
// override it to play faster or slower.
AudioVoice Flat(std::uint64_t id, int frames, float level, float gain, int frequency = kRate) {
    AudioVoice v;
    v.id = id;
    v.data = std::make_shared<const std::vector<float>>(static_cast<std::size_t>(frames), level);
    v.frames = frames;
    v.frequency = frequency;
    v.rate = frequency;
    v.gainLeft = v.gainRight = gain;
    return v;
}

std::vector<float> Render(Engine::AudioMixer& mixer, int frames) {
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    mixer.Render(out.data(), frames);
    return out;
}

/// The left channel of `out`, appended to `into`.
void AppendLeft(std::vector<float>& into, const std::vector<float>& out) {
    for (std::size_t i = 0; i < out.size(); i += 2) into.push_back(out[i]);
}

}  // namespace

TEST(AudioMixer, GainChangesRampWithoutAStep) {
    Engine::AudioMixer mixer(kRate);
    // A gain change of 1 is spread over the ramp time, so this is the largest gain change allowed
    // between two neighbouring frames.
    const float maxStep = 1.0f / static_cast<float>(Engine::AudioMixer::kRampSeconds * kRate);
    std::vector<float> left;
    AudioVoice voice = Flat(1, kRate, 0.5f, 1.0f);  // below the limiter's knee
    voice.loop = true;
    mixer.Publish({voice});
    AppendLeft(left, Render(mixer, 480));  // start
    voice.gainLeft = voice.gainRight = 0.2f;
    mixer.Publish({voice});
    AppendLeft(left, Render(mixer, 480));  // volume change
    voice.paused = true;
    mixer.Publish({voice});
    AppendLeft(left, Render(mixer, 480));  // pause
    voice.paused = false;
    mixer.Publish({voice});
    AppendLeft(left, Render(mixer, 480));  // resume
    mixer.Publish({});
    AppendLeft(left, Render(mixer, 480));  // stop

    // Starts from the first sample itself, since the output before it was silence and a jump there
    // would also be a step.
    float largest = std::fabs(left.front());
    for (std::size_t i = 1; i < left.size(); ++i) largest = std::max(largest, std::fabs(left[i] - left[i - 1]));
    // The clip's level of 0.5 scales the gain step; the extra factor allows for float rounding.
    EXPECT_LE(largest, 0.5f * maxStep * 1.0001f);
    // Each change is complete within the ramp time.
    EXPECT_FLOAT_EQ(left[479], 0.5f);
    // Index 959 is the last frame of the second block, where the level 0.5 times the gain 0.2
    // gives 0.1.
    EXPECT_FLOAT_EQ(left[959], 0.1f);
    EXPECT_FLOAT_EQ(left[1439], 0.0f);
    EXPECT_FLOAT_EQ(left[1919], 0.1f);
    EXPECT_FLOAT_EQ(left[2399], 0.0f);
    EXPECT_EQ(mixer.activeVoiceCount(), 0) << "a voice that left the list is dropped once silent";
}

TEST(AudioMixer, SoftLimiterIsLinearToTheKneeAndNeverPassesOne) {
    struct Case {
        float in, lo, hi;
    } cases[] = {
        {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, {-0.8f, -0.8f, -0.8f}, {1.0f, 0.9f, 0.99f}, {2.0f, 0.99f, 1.0f}, {-50.0f, -1.0f, -0.99f},
    };
    for (const Case& c : cases) {
        const float out = Engine::AudioMixer::SoftLimit(c.in);
        EXPECT_GE(out, c.lo) << c.in;
        EXPECT_LE(out, c.hi) << c.in;
    }
    // Small steps check that the curve does not fall. The 1e-7 slack permits equal neighbours
    // where it flattens out near one.
    for (float x = 0.0f; x < 4.0f; x += 0.01f)
        ASSERT_LT(Engine::AudioMixer::SoftLimit(x), Engine::AudioMixer::SoftLimit(x + 0.01f) + 1e-7f) << "rising at " << x;

    Engine::AudioMixer mixer(kRate);
    std::vector<AudioVoice> loud;
    // Sixteen voices at 1.0 and sixteen at -0.3 sum to 11.2, far above full scale, so the limiter
    // has to act on the mix.
    for (std::uint64_t id = 1; id <= 32; ++id) loud.push_back(Flat(id, kRate, id % 2 ? 1.0f : -0.3f, 1.0f));
    mixer.Publish(loud);
    for (float v : Render(mixer, 4800)) ASSERT_LE(std::fabs(v), 1.0f);
}

TEST(AudioMixer, ResamplesClipRateAndPitchToTheOutputRate) {
    // Output frames a 2400-frame clip lasts for: 24 kHz doubles it, pitch 2 halves it.
    struct Case {
        int frequency;
        // Clip frames consumed per second. The length in output frames is 2400 * 48000 / rate, so
        // 24000 gives 4800 and 96000 gives 1200, whether the speed comes from the clip or from the
        // pitch.
        double rate;
        int outputFrames;
    } cases[] = {{kRate, kRate, 2400}, {24000, 24000, 4800}, {kRate, 2.0 * kRate, 1200}, {96000, 96000, 1200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        Engine::AudioMixer mixer(kRate);
        AudioVoice voice = Flat(1, 2400, 0.5f, 1.0f, c.frequency);
        voice.rate = c.rate;
        mixer.Publish({voice});
        std::vector<float> left;
        AppendLeft(left, Render(mixer, 6000));
        EXPECT_FLOAT_EQ(left[static_cast<std::size_t>(c.outputFrames - 1)], 0.5f);
        // Looks one frame past the end, leaving the frame at the boundary itself unchecked.
        EXPECT_EQ(left[static_cast<std::size_t>(c.outputFrames + 1)], 0.0f);
    }
}

TEST(AudioMixer, ReadsANewPositionOnlyWhenTheSerialChanges) {
    // A ramp clip shows where the mixer reads: sample i holds i.
    std::vector<float> ramp(4800);
    // Scaling keeps the values read below at 1000 / 4800 and 3000 / 4800, about 0.21 and 0.625,
    // which the limiter passes unchanged.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 4800.0f;
    AudioVoice voice = Flat(7, 4800, 0.0f, 1.0f);
    voice.data = std::make_shared<const std::vector<float>>(ramp);
    Engine::AudioMixer mixer(kRate);
    mixer.Publish({voice});
    Render(mixer, 1000);
    voice.position = 3000.0;  // same serial: the mixer keeps its own place
    mixer.Publish({voice});
    EXPECT_FLOAT_EQ(Render(mixer, 1)[0], ramp[1000]);
    voice.serial = 1;  // a seek
    mixer.Publish({voice});
    EXPECT_FLOAT_EQ(Render(mixer, 1)[0], ramp[3000]);
}
