/*
 * Covers in-memory clips and streamed ones side by side. Create makes a clip whose buffer SetData
 * replaces and GetData copies out of, while CreateStreamed makes one that reports a format and
 * refuses both calls with a warning. Counts and offsets are in frames, so a stereo clip of 4
 * samples holds 8 floats.
 */
#include "Engine/Audio/AudioClip.h"

#include <gtest/gtest.h>

#include "Engine/Audio/AudioTest.h"
#include "Engine/Audio/PcmStreamData.h"
#include "Engine/Core/Debug.h"

namespace {

// Shares its name with the engine class, so the tests write Engine::AudioClip to reach the real
// one.
class AudioClip : public AudioTest {};

}  // namespace

TEST_F(AudioClip, CreateChecksItsCounts) {
    struct Case {
        int samples, channels, frequency;
        bool made;
    } cases[] = {{4410, 1, 44100, true}, {1, 2, 8000, true}, {0, 1, 44100, false}, {100, 3, 44100, false}, {100, 1, 0, false}};
    for (const Case& c : cases) {
        // Opened inside the loop so each case counts its own errors: one for a refusal, none for a
        // success.
        Engine::Debug::ScopedCapture log;
        Engine::AudioClip* clip = Engine::AudioClip::Create("c", c.samples, c.channels, c.frequency);
        EXPECT_EQ(clip != nullptr, c.made) << c.samples << " " << c.channels << " " << c.frequency;
        EXPECT_EQ(log.Count(Engine::LogType::Error), c.made ? 0u : 1u);
        if (clip) {
            EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.samples) / static_cast<float>(c.frequency));
        }
    }
}

TEST_F(AudioClip, SetDataSwapsInANewBufferAndGetDataWraps) {
    Engine::AudioClip* clip = Engine::AudioClip::Create("stereo", 4, 2, 8000);
    const auto before = clip->data();
    // An offset of one stereo frame skips two floats, so 1 to 6 fill the remaining six places.
    ASSERT_TRUE(clip->SetData({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1));  // the last two fall off the end
    EXPECT_EQ(*before, std::vector<float>(8, 0.0f)) << "a reader of the old buffer sees no change";
    EXPECT_EQ(*clip->data(), (std::vector<float>{0, 0, 1, 2, 3, 4, 5, 6}));
    std::vector<float> out(6);
    // Frame 3 gives 5 and 6, then reading wraps to frames 0 and 1.
    ASSERT_TRUE(clip->GetData(out, 3));
    EXPECT_EQ(out, (std::vector<float>{5, 6, 0, 0, 1, 2}));
    EXPECT_FALSE(clip->SetData({1}, -1));
    Engine::AudioClip blank;
    EXPECT_FALSE(blank.GetData(out, 0));
}

TEST_F(AudioClip, StreamedClipKnowsItsFormatButHandsOutNoSamples) {
    Engine::Debug::ScopedCapture log;
    auto data = std::make_shared<PcmStreamData>(std::vector<float>(2 * 22050, 0.25f), 2, 44100);
    Engine::AudioClip* clip = Engine::AudioClip::CreateStreamed("music", data);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->streamed());
    EXPECT_EQ(clip->samples(), 22050);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->data(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);

    // The 9s are markers that show a refused read leaves the caller's buffer untouched.
    std::vector<float> out(4, 9.0f);
    EXPECT_FALSE(clip->GetData(out, 0));
    EXPECT_EQ(out, std::vector<float>(4, 9.0f));
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "AudioClip 'music': GetData on a streamed clip"));
    EXPECT_FALSE(clip->SetData({1.0f}, 0));
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);

    EXPECT_EQ(Engine::AudioClip::CreateStreamed("none", nullptr), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}
