/*
 * Fades a playing loop to silence through an action and follows its volume frame by frame. The
 * fixture starts a "hum" loop at full volume, stores its player in a variable and binds that to
 * the action; WakeAndEnter then runs the machine until the action has begun, so frame counts start
 * there. Further tests cover a player that has gone on to another sound and a fade of no length.
 */
#include "QvTools/Fsm/Actions/Sound/SoundFadeTo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "QvTools/Fsm/Actions/Sound/SoundActionTest.h"

using QvTool::SoundManager;
using QvTool::SoundPlayer;
using QvTool::Fsm::Actions::SoundFadeTo;

namespace {

class SoundFadeToTest : public SoundActionTest {
protected:
    void SetUp() override {
        SoundActionTest::SetUp();
        MakeManager();
    }
    /// A woken host whose fade of `fadeTime` to volume 0 targets a new "hum" loop, stored in a variable.
    SoundFadeTo& Fade(float fadeTime) {
        host = Host("Board", {"Idle"});
        auto& variable = SoundVariable(host, "loop");
        player = SoundManager::PlayLoopSound("hum", nullptr, 1.0f);
        variable.Store(player);
        auto& action = State(host, "Idle").AddAction<SoundFadeTo>();
        action.soundPlay.SetFsmVariable(&variable);
        action.volume = 0.0f;
        action.fadeTime = fadeTime;
        return action;
    }
    void WakeAndEnter(SoundFadeTo& action) {
        Wake(host);
        for (int i = 0; i < 5 && !action.Entered; ++i) Frames(1);
        // A failed assertion here leaves only this helper, not the calling test.
        ASSERT_TRUE(action.Entered);
    }

    QvFsm* host = nullptr;
    SoundPlayer* player = nullptr;
};

TEST_F(SoundFadeToTest, MovesLinearlyToTheTargetAndFinishesAtTheFadeTime) {
    for (const float fadeTime : {0.5f, 2.0f}) {
        SCOPED_TRACE(fadeTime);
        SoundFadeTo& action = Fade(fadeTime);
        WakeAndEnter(action);
        // At 60 frames a second, 0.5 s gives 30 frames and 2 s gives 120. Half of them must bring
        // the volume from 1 to about 0.5.
        const int frames = static_cast<int>(std::lround(fadeTime * 60));
        Frames(frames / 2);
        EXPECT_NEAR(player->AudioVolume(), 0.5f, 0.02f);
        EXPECT_FALSE(action.finished);
        // Frame times summed in float may need one frame more to reach the total.
        Frames(frames / 2 + 1);
        EXPECT_TRUE(action.finished);
        EXPECT_FLOAT_EQ(player->AudioVolume(), 0.0f);
        SoundManager::StopSound("hum", true);
        Engine::DestroyImmediate(host->sceneObject());
    }
}

TEST_F(SoundFadeToTest, APlayerWhosePlayEndedIsNotFaded) {
    SoundFadeTo& action = Fade(0.5f);
    SoundManager::StopSound("hum");
    SoundPlayer* unrelated = SoundManager::PlayLoopSound("buzz", nullptr, 0.8f);
    // The test means something only if the freed player is reused, so the same pointer is required
    // before going on.
    ASSERT_EQ(unrelated, player);
    WakeAndEnter(action);
    // 40 frames outlast the 30 of the fade, so a wrongly applied fade would have reached 0 by now.
    Frames(40);
    EXPECT_TRUE(action.finished);
    EXPECT_FLOAT_EQ(unrelated->AudioVolume(), 0.8f);
}

TEST_F(SoundFadeToTest, ZeroFadeTimeFinishesAtEnterAndChangesNothing) {
    SoundFadeTo& action = Fade(0.0f);
    WakeAndEnter(action);
    EXPECT_TRUE(action.finished);
    // The volume stays at 1 and does not jump to the target of 0.
    EXPECT_FLOAT_EQ(player->AudioVolume(), 1.0f);
}

}  // namespace
