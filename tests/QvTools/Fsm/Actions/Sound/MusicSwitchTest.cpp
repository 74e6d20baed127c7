/*
 * Replaces the playing music through an action and checks when the change takes place. The fixture
 * starts "theme" and prepares a switch to "boss"; a test sets the fade-out time, wakes the host
 * and steps frames. The current music is read from the sound manager, and the action's finished
 * flag tells when the switch is over.
 */
#include "QvTools/Fsm/Actions/Sound/MusicSwitch.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Time/Time.h"
#include "QvTools/Fsm/Actions/Sound/SoundActionTest.h"

using QvTool::SoundManager;
using QvTool::Fsm::Actions::MusicSwitch;

namespace {

class MusicSwitchTest : public SoundActionTest {
protected:
    void SetUp() override {
        SoundActionTest::SetUp();
        MakeManager();
        SoundManager::PlayMusic("theme");
        host = Host("Board", {"Idle"});
        action = &State(host, "Idle").AddAction<MusicSwitch>();
        action->musicName = "boss";
        action->fadeInTime = 0.0f;
    }
    static std::string Music() {
        const auto* music = SoundManager::FindInstance()->currentMusic();
        return music && music->clip ? music->clip->name : "";
    }

    QvFsm* host = nullptr;
    MusicSwitch* action = nullptr;
};

TEST_F(MusicSwitchTest, WithoutFadeOutSwitchesAtTheFirstFrame) {
    action->fadeOutCurrent = 0.0f;
    const float volume = SoundManager::FindInstance()->currentMusic()->volume;
    Wake(host);
    for (int i = 0; i < 5 && !action->finished; ++i) {
        // Until the switch happens the old music must keep its volume, so a zero fade time may not
        // dip it even for one frame.
        EXPECT_FLOAT_EQ(SoundManager::FindInstance()->currentMusic()->volume, volume);
        Frames(1);
    }
    EXPECT_TRUE(action->finished);
    EXPECT_EQ(Music(), "boss");
}

TEST_F(MusicSwitchTest, FadesTheOldMusicOutOverRealTimeThenSwitches) {
    action->fadeOutCurrent = 1.0f;
    // Game time stands still from here, so the fade can only advance on real time.
    Engine::Time::timeScale = 0.0f;
    Wake(host);
    // 30 frames are half of the 1 s fade; the 35 that follow bring the total to 65, just past its
    // end.
    Frames(30);
    EXPECT_EQ(Music(), "theme");
    EXPECT_FALSE(action->finished);
    Frames(35);
    EXPECT_TRUE(action->finished);
    EXPECT_EQ(Music(), "boss");
    Engine::Time::timeScale = 1.0f;
}

TEST_F(MusicSwitchTest, AnUnboundNameKeepsTheOldMusic) {
    // Takes away the name "boss" set in SetUp, leaving the action with nothing to switch to.
    action->musicName = QvTool::Fsm::FsmString();
    action->fadeOutCurrent = 0.0f;
    Wake(host);
    Frames(3);
    EXPECT_TRUE(action->finished);
    EXPECT_EQ(Music(), "theme");
}

}  // namespace
