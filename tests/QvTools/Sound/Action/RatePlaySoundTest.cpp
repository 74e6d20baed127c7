/*
 * Checks a player that waits, rolls a chance, plays its sound and waits again. Make builds one
 * with a fixed wait and hooks its events, so playFrames holds the frame of each start and done
 * counts the finished plays. The tests step the virtual clock and compare these with the cycle
 * worked out from the wait and the 0.5 s clip.
 */
#include "QvTools/Sound/Action/RatePlaySound.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "QvTools/Sound/Action/RatePlaySound_OnPlayEvent.h"
#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Sound/SoundTest.h"

using QvTool::RatePlaySound_OnPlayEvent;
using QvTool::SoundManager;

class RatePlaySoundTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        manager = MakeManager({Clip("hit", 30)});
    }

    /// A rate player of "hit" with waits of exactly `wait` seconds, set up before it wakes, that
    /// records the frame of each play start and counts the finished plays.
    template <class F>
    RatePlaySound_OnPlayEvent* Make(float rate, float wait, F&& setUp) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Rate");
        // Kept inactive while it is set up, so that the settings and listeners are in place before
        // the first play, which can come as soon as it is enabled.
        object->SetActive(false);
        auto* sound = object->AddComponent<RatePlaySound_OnPlayEvent>();
        sound->parms.soundName = "hit";
        sound->playRate = rate;
        // Equal bounds leave the random wait a single possible value, which makes the frame
        // numbers predictable.
        sound->minTime = sound->maxTime = wait;
        sound->onPlayEvent.AddListener([this] { playFrames.push_back(Engine::Time::frameCount); });
        sound->onPlayDoneEvent.AddListener([this] { ++done; });
        setUp(*sound);
        object->SetActive(true);
        return sound;
    }
    RatePlaySound_OnPlayEvent* Make(float rate, float wait) {
        return Make(rate, wait, [](RatePlaySound_OnPlayEvent&) {});
    }

    SoundManager* manager = nullptr;
    std::vector<int> playFrames;
    int done = 0;
};

TEST_F(RatePlaySoundTest, CertainChancePlaysAfterEveryWait) {
    Make(100.0f, 1.0f, [](RatePlaySound_OnPlayEvent& r) { r.playOnFirst = false; });

    Frames(600);

    // Each cycle: a 1 s wait, then the 0.5 s clip.
    ASSERT_GE(playFrames.size(), 5u);
    EXPECT_NEAR(playFrames[0], 60, 2);
    // A 1 s wait is 60 frames and the clip 30, so starts lie 90 apart, give or take 2.
    for (std::size_t i = 1; i < playFrames.size(); ++i) EXPECT_NEAR(playFrames[i] - playFrames[i - 1], 90, 2) << i;
    // The last play may still be sounding when the frames run out, so done can be one behind.
    EXPECT_GE(done, static_cast<int>(playFrames.size()) - 1);
}

TEST_F(RatePlaySoundTest, NoChancePlaysOnlyTheFirstAndKeepsRolling) {
    RatePlaySound_OnPlayEvent* rate = Make(0.0f, 1.0f);
    int restarts = 0;
    float previous = 0.0f;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        // timeParam grows during a wait, so a drop means a new wait has begun. In 5 s, after the
        // 0.5 s first play, there is room for about four waits.
        if (rate->timeParam < previous) ++restarts;
        previous = rate->timeParam;
    }

    EXPECT_EQ(playFrames.size(), 1u);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(rate->nextTime, 1.0f);
    EXPECT_GE(restarts, 3);
    EXPECT_TRUE(manager->existingAudios.empty());
}

TEST_F(RatePlaySoundTest, DisablingEndsTheCycleUnlessEnablingRestartsIt) {
    for (bool rateOnEnable : {false, true}) {
        playFrames.clear();
        RatePlaySound_OnPlayEvent* rate = Make(100.0f, 0.5f, [&](RatePlaySound_OnPlayEvent& r) { r.rateOnEnable = rateOnEnable; });
        Frames(10);
        ASSERT_EQ(playFrames.size(), 1u) << rateOnEnable;

        rate->SetEnabled(false);
        EXPECT_TRUE(manager->existingAudios.empty()) << rateOnEnable;
        // 5 s would hold several cycles of 0.5 s clip and 0.5 s wait, so one recorded start means
        // that the cycle has ended.
        Frames(300);
        EXPECT_EQ(playFrames.size(), 1u) << rateOnEnable;

        rate->SetEnabled(true);
        Frames(1);
        EXPECT_EQ(playFrames.size(), rateOnEnable ? 2u : 1u) << rateOnEnable;
        // Destroyed before the next pass, since each player made here writes to the same
        // playFrames.
        Engine::DestroyImmediate(rate->sceneObject());
        Frames(1);
    }
}

TEST_F(RatePlaySoundTest, StopEndsThePlayAndTheWait) {
    RatePlaySound_OnPlayEvent* rate = Make(100.0f, 0.5f);
    Frames(5);

    rate->Stop();
    Frames(300);

    EXPECT_EQ(playFrames.size(), 1u);
    EXPECT_TRUE(manager->existingAudios.empty());
    rate->Begin();
    // Begin plays at once. The next start would come after clip and wait, 60 frames later, so 40
    // frames add exactly one.
    Frames(40);
    EXPECT_EQ(playFrames.size(), 2u);
}
