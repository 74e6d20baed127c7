/*
 * Checks how selectable objects respond to selection, hover, clicks and holds, and how that
 * depends on the input mode. The fixture builds an event system with an input module; tests change
 * its selection or call the pointer methods of a component directly, then look at the result.
 * Looks and sounds react to both selection and hover, the click components report through onClick,
 * and the highlight moves itself under the object it selects. The mode is set before the action
 * whose outcome depends on it.
 */
#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Events/EventSystem.h"
#include "Engine/Events/ExecuteEvents.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/Events/StandaloneInputModule.h"
#include "Engine/Scene/FindObjects.h"
#include "QvTools/Common/Input/InputModeTest.h"
#include "QvTools/Common/Input/Selected/ClickHandler.h"
#include "QvTools/Common/Input/Selected/LongClickHandler.h"
#include "QvTools/Common/Input/Selected/OnSelectedActiveObj.h"
#include "QvTools/Common/Input/Selected/OnSelectedPlaySound.h"
#include "QvTools/Common/Input/Selected/UISelectedItem.h"
#include "QvTools/Sound/Core/SoundPlayer.h"
#include "QvTools/Sound/SoundTest.h"

using QvTool::InputDeviceManager;
using QvTool::InputMode;

class SelectedTest : public SoundWorld<InputModeTest> {
protected:
    void SetUp() override {
        SoundWorld<InputModeTest>::SetUp();
        Engine::SceneObject* events = Engine::SceneObject::Create("EventSystem");
        system = events->AddComponent<Engine::EventSystem>();
        events->AddComponent<Engine::StandaloneInputModule>();
        // lastSelected is static and would carry the last object of an earlier test into this one.
        QvTool::OnSelectedPlaySound::lastSelected = nullptr;
    }

    /// An object with an OnSelectedActiveObj whose look is its child "Look".
    QvTool::OnSelectedActiveObj* Feedback(const std::string& name) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        auto* feedback = object->AddComponent<QvTool::OnSelectedActiveObj>();
        Engine::SceneObject* look = Engine::SceneObject::Create("Look");
        look->transform()->SetParent(object->transform());
        feedback->goSelected = look;
        return feedback;
    }
    // Reads the look's own flag, so the state of its parent does not matter.
    static bool Shown(const QvTool::OnSelectedActiveObj* f) { return f->goSelected->activeSelf(); }

    // Calls the handler directly, so no pointer has to be moved over an object. Looking it up by
    // the base type lets this serve both the look and the sound component.
    void Enter(Engine::SceneObject* target, bool enter) {
        Engine::PointerEventData e(system);
        auto* handler = target->GetComponent<QvTool::OnSelectedBase>();
        if (enter) handler->OnPointerEnter(e);
        else handler->OnPointerExit(e);
    }

    Engine::EventSystem* system = nullptr;
};

TEST_F(SelectedTest, LooksFollowTheSelectionExceptOnTouchAndTheHoverOnlyWithTheMouse) {
    // Expected results per mode. The last column asks whether leaving hides a look whose object is
    // still selected, which is so only with the mouse.
    struct Case {
        InputMode mode;
        bool selectShows, disableHides, hoverShows, exitHidesSelected;
    };
    const Case cases[] = {
        {InputMode::Touch, false, false, false, false},
        {InputMode::GamePad, true, true, false, false},
        {InputMode::KeyboardMouse, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Engine::EnumName(c.mode)));
        InputDeviceManager::SetCurInputMode(c.mode);
        QvTool::OnSelectedActiveObj* f = Feedback("F");
        Frames(1);
        EXPECT_FALSE(Shown(f));
        system->SetSelectedGameObject(f->sceneObject());
        EXPECT_EQ(Shown(f), c.selectShows);
        // Forced on so that switching the component off has something to hide; on touch the look
        // then stays.
        f->goSelected->SetActive(true);
        f->SetEnabled(false);
        EXPECT_EQ(Shown(f), !c.disableHides);
        f->SetEnabled(true);

        // The selection is cleared and the look switched off, so that only the hover can show it
        // again.
        system->SetSelectedGameObject(nullptr);
        f->goSelected->SetActive(false);
        Enter(f->sceneObject(), true);
        EXPECT_EQ(Shown(f), c.hoverShows);
        f->goSelected->SetActive(true);
        system->SetSelectedGameObject(f->sceneObject());
        Enter(f->sceneObject(), false);
        EXPECT_EQ(Shown(f), !c.exitHidesSelected);
        // Removed before the next mode is set, so that the old component cannot react to it.
        Engine::DestroyImmediate(f->sceneObject());
        system->SetSelectedGameObject(nullptr);
    }
}

TEST_F(SelectedTest, TheSelectSoundPlaysOncePerNewlySelectedObject) {
    MakeManager({Clip("select", 600)});
    InputDeviceManager::SetCurInputMode(InputMode::KeyboardMouse);
    auto make = [&](const std::string& name) {
        auto* sound = Engine::SceneObject::Create(name)->AddComponent<QvTool::OnSelectedPlaySound>();
        sound->soundRef = {"select", false};
        return sound->sceneObject();
    };
    Engine::SceneObject* a = make("A");
    Engine::SceneObject* b = make("B");
    const auto plays = [] {
        int count = 0;
        for (QvTool::SoundPlayer* player : Engine::FindObjectsOfType<QvTool::SoundPlayer>())
            if (player->AudioClipName() == "select") ++count;
        return count;
    };
    system->SetSelectedGameObject(a);  // armed only two frames after being enabled
    EXPECT_EQ(plays(), 0);
    // Both the selection and lastSelected are cleared, so that A counts as newly selected once it
    // is armed.
    system->SetSelectedGameObject(nullptr);
    QvTool::OnSelectedPlaySound::lastSelected = nullptr;
    Frames(2);
    system->SetSelectedGameObject(a);
    // Hovering over A, which was selected last, adds no second sound. Going to B and back to A
    // adds two, which makes 3.
    Enter(a, true);
    EXPECT_EQ(plays(), 1);
    system->SetSelectedGameObject(b);
    system->SetSelectedGameObject(a);
    EXPECT_EQ(plays(), 3);
}

TEST_F(SelectedTest, AHoldClicksOnceAtItsEndAndAShortPressNever) {
    auto* hold = Engine::SceneObject::Create("Hold")->AddComponent<QvTool::LongClickHandler>();
    hold->usePercent = true;
    std::vector<float> progress;
    int clicks = 0;
    hold->onProgress.AddListener([&](float p) { progress.push_back(p); });
    hold->onClick.AddListener([&] { ++clicks; });
    Engine::PointerEventData e(system);
    hold->OnPointerDown(e);
    // 90 frames of 1/60 s are 1.5 s and give 0.5, so the full hold takes 3 s or 180 frames. The
    // runs of 200 frames below are past that.
    Frames(90, 1.0 / 60.0);
    EXPECT_NEAR(progress.back(), 0.5f, 1e-3f);
    hold->OnPointerUp(e);
    EXPECT_EQ(progress.back(), 0.0f);
    Frames(200);
    EXPECT_EQ(clicks, 0);

    // A full hold, released after it clicked: one click; a click of the pointer is not taken.
    hold->OnPointerDown(e);
    Frames(200);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(clicks, 1);
    hold->OnPointerUp(e);
    EXPECT_EQ(progress.back(), 0.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Engine::ExecuteEvents::Execute(hold->sceneObject(), e, &Engine::IPointerClickHandler::OnPointerClick));
    e.button = Engine::PointerEventData::InputButton::Right;
    hold->OnPointerDown(e);
    EXPECT_FALSE(hold->isPressed);
}

TEST_F(SelectedTest, AClickAfterADragOrWithAnotherButtonIsNoClickButASubmitIs) {
    auto* handler = Engine::SceneObject::Create("Button")->AddComponent<QvTool::ClickHandler>();
    int clicks = 0;
    handler->onClick.AddListener([&] { ++clicks; });
    Engine::PointerEventData e(system);
    e.dragging = true;
    handler->OnPointerClick(e);
    // Cleared so that the right button alone is the reason why the next click is refused.
    e.dragging = false;
    e.button = Engine::PointerEventData::InputButton::Right;
    handler->OnPointerClick(e);
    EXPECT_EQ(clicks, 0);
    e.button = Engine::PointerEventData::InputButton::Left;
    handler->OnPointerClick(e);
    Engine::BaseEventData submit(system);
    handler->OnSubmit(submit);
    EXPECT_EQ(clicks, 2);
}

TEST_F(SelectedTest, TheHighlightFollowsTheSelectionOnlyWithAGamepad) {
    Engine::SceneObject* home = Engine::SceneObject::Create("Home");
    Engine::SceneObject* target = Engine::SceneObject::Create("Target");
    Engine::SceneObject* highlight = Engine::SceneObject::Create("Highlight");
    // The highlight starts under this parent, and DoDisable later brings it back here.
    highlight->transform()->SetParent(home->transform());
    auto* item = highlight->AddComponent<QvTool::UISelectedItem>();
    InputDeviceManager::SetCurInputMode(InputMode::KeyboardMouse);
    // In keyboard and mouse mode the call leaves both the parent and the selection as they are.
    item->SetSelectTarget(target);
    EXPECT_EQ(highlight->transform()->parent(), home->transform());
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);

    InputDeviceManager::SetCurInputMode(InputMode::GamePad);
    item->SetSelectTarget(target);
    EXPECT_EQ(highlight->transform()->parent(), target->transform());
    EXPECT_EQ(system->currentSelectedGameObject(), target);
    item->DoDisable();
    EXPECT_EQ(highlight->transform()->parent(), home->transform());
    EXPECT_FALSE(highlight->activeSelf());
}
