/*
 * Pushes or pops entries on the sound manager's volume stacks for music and sound through an
 * action, and checks both stack sizes after one frame. Each case builds a new manager and host, so
 * the sizes depend on that case alone.
 */
#include "QvTools/Fsm/Actions/Sound/VolumeNavigateFade.h"

#include <gtest/gtest.h>

#include "QvTools/Fsm/Actions/Sound/SoundActionTest.h"

using QvTool::SoundManager;
using QvTool::Fsm::Actions::VolumeNavigateFade;
using Type = VolumeNavigateFade::NavigateFadeType;

namespace {

class VolumeNavigateFadeTest : public SoundActionTest {};

TEST_F(VolumeNavigateFadeTest, PushesOrPopsTheChosenStacks) {
    struct Case {
        Type type;
        bool positive;
        std::size_t music, sound;  ///< stack sizes after, from one entry on each
    };
    const Case cases[] = {
        {Type::Music, true, 2, 1},  {Type::Sound, true, 1, 2},  {Type::Both, true, 2, 2},
        {Type::Music, false, 0, 1}, {Type::Sound, false, 1, 0}, {Type::Both, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Doubling the type and adding the direction gives each case its own number in a failure
        // message.
        SCOPED_TRACE(static_cast<int>(c.type) * 2 + c.positive);
        SoundManager* manager = MakeManager();
        // With one entry on both stacks beforehand, a push shows as 2, a pop as 0 and an untouched
        // stack as 1.
        SoundManager::NavigateFadeMusic(0.0f, 0.5f);
        SoundManager::NavigateFadeSound(0.0f, 0.5f);
        QvFsm* host = Host("Board", {"Idle"});
        auto& action = State(host, "Idle").AddAction<VolumeNavigateFade>();
        action.navigateFade = c.type;
        action.isPositive = c.positive;
        Wake(host);
        Frames(1);
        EXPECT_TRUE(action.finished);
        EXPECT_EQ(manager->listNavigateMusicValue.size(), c.music);
        EXPECT_EQ(manager->listNavigateVolumeValue.size(), c.sound);
        Engine::DestroyImmediate(host->sceneObject());
        // The stacks belong to the manager, so it has to go before the next case makes its own.
        Engine::DestroyImmediate(manager->sceneObject());
    }
}

}  // namespace
