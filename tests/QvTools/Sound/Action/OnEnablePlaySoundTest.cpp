/*
 * Checks that a sound starts when its component is enabled, and that disabling fades it out only
 * if it loops and fadeoutOnDisable is set.
 */
#include "QvTools/Sound/Action/OnEnablePlaySound.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Sound/SoundTest.h"

using QvTool::OnEnablePlaySound;
using QvTool::SoundManager;

class OnEnablePlaySoundTest : public SoundTest {};

TEST_F(OnEnablePlaySoundTest, EnablingPlaysAndDisablingFadesOnlyALoopOut) {
    SoundManager* m = MakeManager({Clip("wind", 60)});
    struct Case {
        bool loop;
        bool fadeoutOnDisable;
        bool liveAfterFade;
    };
    // The third case sets the flag on a sound that does not loop: it is left to play on, so it is
    // still live after the wait.
    const Case cases[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    for (const Case& c : cases) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Ambience");
        object->SetActive(false);
        auto* sound = object->AddComponent<OnEnablePlaySound>();
        sound->parms.soundName = "wind";
        sound->parms.soundIsLoop = c.loop;
        sound->parms.fadeOutTime = 0.25f;
        sound->fadeoutOnDisable = c.fadeoutOnDisable;
        object->SetActive(true);
        ASSERT_EQ(m->existingAudios.size(), 1u) << c.loop << c.fadeoutOnDisable;

        sound->SetEnabled(false);
        EXPECT_EQ(m->existingAudios.size(), 1u) << "a fade-out takes its time";
        // 20 frames are about 0.33 s, longer than the 0.25 s fade-out.
        Frames(20);
        EXPECT_EQ(m->existingAudios.size(), c.liveAfterFade ? 1u : 0u) << c.loop << c.fadeoutOnDisable;

        // Walks a copy, because Stop can remove the sound from existingAudios during the loop.
        for (const auto& live : std::vector(m->existingAudios)) live->Stop();
        Engine::DestroyImmediate(object);
    }
}
