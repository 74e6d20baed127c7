/*
 * Plays sounds through an action and checks what happens to the player kept in a variable when the
 * state is entered again. The fixture sets up a looping "hum" whose player goes into "loop"; tests
 * change the action, then wake the host or re-enter its state. Outcomes are read from the
 * variable's live player and from the number of players of each clip. Other tests cover one-shots,
 * singletons and delayed starts.
 */
#include "QvTools/Fsm/Actions/Sound/SoundPlay.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Time/Time.h"
#include "QvTools/Fsm/Actions/Sound/SoundActionTest.h"

using QvTool::SoundManager;
using QvTool::SoundPlayer;
using QvTool::SoundReference;
using QvTool::Fsm::FsmTimeType;
using QvTool::Fsm::_FsmVarSoundPlay;
using QvTool::Fsm::Actions::SoundPlay;

namespace {

class SoundPlayTest : public SoundActionTest {
protected:
    void SetUp() override {
        SoundActionTest::SetUp();
        MakeManager();
        host = Host("Board", {"Idle", "Other"});
        loop = &SoundVariable(host, "loop");
        action = &State(host, "Idle").AddAction<SoundPlay>();
        action->sound = SoundReference("hum", false);
        action->isLoop = true;
        action->storeObj.SetFsmVariable(loop);
    }
    void Reenter() {
        // Sets the state that is already active, which has to run the action again.
        host->SetState("Idle");
        Frames(3);
    }

    QvFsm* host = nullptr;
    _FsmVarSoundPlay* loop = nullptr;
    SoundPlay* action = nullptr;
};

TEST_F(SoundPlayTest, StoredLoopIsKeptForTheSameNameAndReplacedForAnother) {
    Wake(host);
    Frames(1);
    SoundPlayer* first = loop->LivePlayer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SoundName(), "hum");

    action->volume = 0.4f;
    Reenter();
    // The same name keeps the same player and only takes over the new volume, so the loop does not
    // restart.
    EXPECT_EQ(loop->LivePlayer(), first);
    EXPECT_EQ(Playing("hum"), 1);
    EXPECT_FLOAT_EQ(first->AudioVolume(), 0.4f);

    action->sound = SoundReference("buzz", false);
    Reenter();
    SoundPlayer* second = loop->LivePlayer();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->SoundName(), "buzz");
    // Replacing the stored loop stops the old one; without stopIfStore, as in the next test, both
    // keep playing.
    EXPECT_EQ(Playing("hum"), 0);
    EXPECT_EQ(Playing("buzz"), 1);
}

TEST_F(SoundPlayTest, WithoutStopIfStoreTheOldLoopPlaysOn) {
    action->stopIfStore = false;
    Wake(host);
    Frames(1);
    action->sound = SoundReference("buzz", false);
    Reenter();
    EXPECT_EQ(Playing("hum"), 1);
    EXPECT_EQ(Playing("buzz"), 1);
    EXPECT_EQ(loop->LivePlayer()->SoundName(), "buzz");
}

// The stored loop was stopped elsewhere and its pooled player now plays an unrelated one-shot:
// the variable no longer counts as holding a player, so that sound is neither stopped nor re-voiced.
TEST_F(SoundPlayTest, AStoredPlayerThatMovedOnToAnotherPlayIsLeftAlone) {
    Wake(host);
    Frames(1);
    SoundPlayer* stored = loop->LivePlayer();
    ASSERT_NE(stored, nullptr);
    SoundManager::StopSound("hum");
    SoundPlayer* unrelated = SoundManager::PlaySound("tick");
    // Confirms that the pool handed out the stored player again, without which the checks below
    // would prove nothing.
    ASSERT_EQ(unrelated, stored);
    EXPECT_EQ(loop->LivePlayer(), nullptr);

    Reenter();
    EXPECT_EQ(Playing("tick"), 1);
    EXPECT_EQ(Playing("hum"), 1);
    // The "tick" still occupies the old player, so the new loop must have been given another one.
    EXPECT_NE(loop->LivePlayer(), unrelated);
}

TEST_F(SoundPlayTest, OneShotsAreNeverStored) {
    action->isLoop = false;
    action->isSingleton = true;
    Wake(host);
    Frames(1);
    EXPECT_EQ(Playing("hum"), 1);
    // The variable is still bound from SetUp, yet a one-shot leaves it empty.
    EXPECT_EQ(loop->value.Get(), nullptr);
}

TEST_F(SoundPlayTest, SingletonStartsNothingWhileTheSameSoundPlays) {
    action->isLoop = false;
    action->isSingleton = true;
    // Unbinds the variable, so the singleton rule is tested with no stored player in play.
    action->storeObj = QvTool::Fsm::FsmScriptBehaviour<SoundPlayer>();
    SoundManager::PlaySound("hum");
    Wake(host);
    Frames(1);
    EXPECT_TRUE(action->finished);
    // This one player is the sound started by the test itself; the action finished without adding
    // a second.
    EXPECT_EQ(Playing("hum"), 1);
}

TEST_F(SoundPlayTest, DelayPlaysInTheFirstFrameAtOrAfterIt) {
    action->sound = SoundReference("tick", false);
    action->isLoop = false;
    action->delay = 0.3f;
    action->realTime = FsmTimeType::GameTime;
    Wake(host);
    Frames(1);
    ASSERT_TRUE(action->Entered);
    const float due = action->timer.startTime + 0.3f;
    // The 2 s limit ends the loop if the action never finishes.
    while (!action->finished && Engine::Time::time < 2.0f) {
        EXPECT_EQ(Playing("tick"), 0);
        Frames(1);
    }
    // Together the two checks pin down the frame: its time has reached the due time, while the
    // time of the frame before had not. The small tolerance absorbs float rounding, as 0.3 s is 18
    // whole frames and can land a hair early.
    EXPECT_GE(Engine::Time::time, due - 1e-4f);
    EXPECT_LT(Engine::Time::time - Engine::Time::deltaTime, due);
    EXPECT_EQ(Playing("tick"), 1);
}

TEST_F(SoundPlayTest, AStateLeftDuringTheDelayPlaysNothing) {
    action->delay = 0.3f;
    Wake(host);
    Frames(1);
    host->SetState("Other");
    // 60 frames are 1 s, well beyond the 0.3 s delay, so a start that was still pending would
    // show.
    Frames(60);
    EXPECT_EQ(Playing("hum"), 0);
    EXPECT_EQ(loop->value.Get(), nullptr);
}

}  // namespace
