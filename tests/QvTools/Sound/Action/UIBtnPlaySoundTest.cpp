/*
 * Checks which button events play the sound: the trigger type picks between pointer down and
 * click, while submit plays with either. The handlers are called directly, so no event system or
 * real pointer is needed.
 */
#include "QvTools/Sound/Action/UIBtnPlaySound.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Events/PointerEventData.h"
#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Sound/SoundTest.h"

using QvTool::SoundManager;
using QvTool::UIBtnPlaySound;

class UIBtnPlaySoundTest : public SoundTest {};

TEST_F(UIBtnPlaySoundTest, TriggerChoosesPressOrClickAndSubmitAlwaysPlays) {
    SoundManager* m = MakeManager({Clip("tap", 30)});
    enum class Via { Down, Click, Submit };
    struct Case {
        UIBtnPlaySound::EventType trigger;
        Via via;
        bool plays;
    };
    // Covers each pairing of the two trigger types with the three ways in.
    const Case cases[] = {
        {UIBtnPlaySound::EventType::Press, Via::Down, true},  {UIBtnPlaySound::EventType::Press, Via::Click, false},
        {UIBtnPlaySound::EventType::Press, Via::Submit, true}, {UIBtnPlaySound::EventType::Click, Via::Down, false},
        {UIBtnPlaySound::EventType::Click, Via::Click, true},  {UIBtnPlaySound::EventType::Click, Via::Submit, true},
    };
    auto* button = Engine::SceneObject::Create("Button")->AddComponent<UIBtnPlaySound>();
    button->parms.soundName = "tap";
    Engine::PointerEventData pointer(nullptr);
    for (const Case& c : cases) {
        button->triggerType = c.trigger;
        switch (c.via) {
            case Via::Down: button->OnPointerDown(pointer); break;
            case Via::Click: button->OnPointerClick(pointer); break;
            case Via::Submit: button->OnSubmit(pointer); break;
        }
        // On failure the two numbers name the trigger and the way in, in that order.
        EXPECT_EQ(m->existingAudios.size(), c.plays ? 1u : 0u) << static_cast<int>(c.trigger) << static_cast<int>(c.via);
        // Ends the sound, so the next case counts from zero and a handler that must not play shows
        // 0.
        button->Stop();
    }
}
