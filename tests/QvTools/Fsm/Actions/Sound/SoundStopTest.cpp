/*
 * Stops sounds through an action in two ways: by the player stored in a variable, with a fade, or
 * by name when there is no player. The first test follows the fade to its end, the second counts
 * the players left of two equal loops.
 */
#include "QvTools/Fsm/Actions/Sound/SoundStop.h"

#include <gtest/gtest.h>

#include "QvTools/Fsm/Actions/Sound/SoundActionTest.h"

using QvTool::SoundManager;
using QvTool::SoundPlayer;
using QvTool::Fsm::Actions::SoundStop;

namespace {

class SoundStopTest : public SoundActionTest {
protected:
    void SetUp() override {
        SoundActionTest::SetUp();
        MakeManager();
    }
};

TEST_F(SoundStopTest, FadesTheStoredPlayerClearsTheVariableAtOnceAndFinishesAfterTheFade) {
    QvFsm* host = Host("Board", {"Idle"});
    auto& variable = SoundVariable(host, "loop");
    SoundPlayer* player = SoundManager::PlayLoopSound("hum");
    variable.Store(player);
    auto& action = State(host, "Idle").AddAction<SoundStop>();
    action.soundPlay.SetFsmVariable(&variable);
    action.fadeOutTime = 1.0f;
    Wake(host);
    for (int i = 0; i < 5 && !action.Entered; ++i) Frames(1);
    ASSERT_TRUE(action.Entered);
    // The variable is emptied on enter though the sound is still fading, so the test keeps its own
    // pointer to read the volume.
    EXPECT_EQ(variable.value.Get(), nullptr);
    Frames(30);
    EXPECT_FALSE(action.finished);
    EXPECT_NEAR(action.GetProgress(), 0.5f, 0.03f);
    EXPECT_LT(player->AudioVolume(), 0.9f);
    // 30 + 31 = 61 frames, one more than the 1 s fade needs, to allow for float rounding.
    Frames(31);
    EXPECT_TRUE(action.finished);
    EXPECT_EQ(Playing("hum"), 0);
}

TEST_F(SoundStopTest, WithoutAPlayerStopsByNameTheFirstOrAll) {
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all);
        SoundManager::PlayLoopSound("hum");
        SoundManager::PlayLoopSound("hum");
        QvFsm* host = Host("Board", {"Idle"});
        auto& action = State(host, "Idle").AddAction<SoundStop>();
        action.soundName = "hum";
        action.allOfName = all;
        Wake(host);
        Frames(1);
        EXPECT_TRUE(action.finished);
        // Of the two loops, stopping by name alone ends one and leaves one; with allOfName none is
        // left.
        EXPECT_EQ(Playing("hum"), all ? 0 : 1);
        // Ends the loop that remains in the first round, so the second again starts from zero.
        SoundManager::StopSound("hum", true);
        Engine::DestroyImmediate(host->sceneObject());
    }
}

}  // namespace
