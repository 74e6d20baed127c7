/*
 * Loads a state graph from a file and lets it run its sound actions from start to "Done". The test
 * only steps frames and watches: first the loop's player and volume, then the fade, the cleared
 * variable and finally the new music. A log capture opened before loading covers both load and
 * run, so an error in either fails the test.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "QvTools/Fsm/Actions/Sound/SoundActionTest.h"

using Engine::LogType;
using Engine::Debug::ScopedCapture;
using QvTool::SoundManager;
using QvTool::SoundPlayer;

namespace {

class SoundActionTypes : public SoundActionTest {};

// Plays a loop into a "soundPlay" variable, ducks the music, fades the loop, stops it with a fade
// and switches the music.
TEST_F(SoundActionTypes, AGraphFileRunsTheSoundActionsEndToEnd) {
    SoundManager* manager = MakeManager();
    SoundManager::PlayMusic("theme");
    ScopedCapture capture;
    QvFsm* host = LoadGraph("Fsm/Sound/Sound", "Board");
    ASSERT_EQ(capture.Count(LogType::Error), 0u);
    Frames(2);
    auto* loop = dynamic_cast<QvTool::Fsm::_FsmVarSoundPlay*>(host->GetFsm().GetVariable("loop"));
    ASSERT_NE(loop, nullptr);
    SoundPlayer* player = loop->LivePlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->SoundName(), "hum");
    EXPECT_FLOAT_EQ(player->AudioVolume(), 0.8f);
    // One entry on the music's volume stack shows that ducking has taken place.
    EXPECT_EQ(manager->listNavigateMusicValue.size(), 1u);
    float fadedTo = -1.0f;
    for (int i = 0; i < 120 && Active(host) != "Stop"; ++i) {
        // Sampled before each step, so the last value kept is from the final frame seen in "Fade".
        // The limit of 120 frames ends the loop if "Stop" is never reached.
        if (Active(host) == "Fade") fadedTo = player->AudioVolume();
        Frames(1);
    }
    ASSERT_EQ(Active(host), "Stop");
    EXPECT_NEAR(fadedTo, 0.2f, 0.02f);
    // The variable is empty as soon as "Stop" is active, while the player may still be fading out.
    EXPECT_EQ(loop->value.Get(), nullptr);
    Frames(20);
    EXPECT_EQ(Active(host), "Done");
    EXPECT_EQ(Playing("hum"), 0);
    EXPECT_EQ(manager->currentMusic()->clip->name, "boss");
    EXPECT_EQ(capture.Count(LogType::Error), 0u);
}

}  // namespace
