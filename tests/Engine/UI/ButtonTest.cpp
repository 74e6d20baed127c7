/*
 * Tests button clicks along two paths: events sent straight to the handler, and pointer moves and
 * presses that go through the input module. The fixture builds a button inside a panel with a
 * canvas group, and a listener counts clicks for all the tests.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/WidgetTest.h"

using namespace Engine;

namespace {

class ButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        MakeEventSystem();
        panel = MakeRect("Panel", {100, 100}, {200, 200});
        group = panel->sceneObject()->AddComponent<CanvasGroup>();
        RectTransform* rect = MakeRect("Button", {0, 0}, {100, 40}, panel);
        rect->sceneObject()->AddComponent<Image>();
        button = rect->sceneObject()->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        // Screen area of the button as the raycaster sees it: 100x40 centred on (100, 100), so x
        // 50..150 and y 80..120. It is entered by hand and must be kept in step with the
        // rectangles above.
        raycaster->targets.emplace_back(rect->sceneObject(), Rect(50, 80, 100, 40));
    }

    RectTransform* panel = nullptr;
    CanvasGroup* group = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickNeedsLeftButtonAndInteractable) {
    struct Case {
        const char* what;
        PointerEventData::InputButton button;
        bool interactable;
        bool groupInteractable;
        int clicks;
    };
    const Case cases[] = {
        {"left", PointerEventData::InputButton::Left, true, true, 1},
        {"right", PointerEventData::InputButton::Right, true, true, 0},
        {"disabled", PointerEventData::InputButton::Left, false, true, 0},
        {"group not interactable", PointerEventData::InputButton::Left, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each case, since the counter is shared and the left-button case has already
        // raised it.
        clicks = 0;
        button->SetInteractable(c.interactable);
        group->interactable = c.groupInteractable;
        PointerEventData pointer = Pointer({100, 100}, c.button);
        // Calls the handler directly, so the button itself has to turn down the wrong mouse button
        // or a non-interactable state; no raycast filters the event first.
        Send(button, pointer, &IPointerClickHandler::OnPointerClick);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ButtonTest, SubmitClicksAndFlashesPressed) {
    button->colors.fadeDuration = 0.1f;
    // Selected first, so that the state has Selected to return to once the pressed flash is over.
    system->SetSelectedGameObject(button->sceneObject());
    BaseEventData submit(system);
    Send(button, submit, &ISubmitHandler::OnSubmit);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    // Steps past the short fade set above, after which the pressed look must have ended.
    Frames(8);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
}

TEST_F(ButtonTest, PressAndReleaseThroughTheInputModule) {
    MoveTo(100, 100);
    Press();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(system->currentSelectedGameObject(), button->sceneObject());

    // Released elsewhere: no click.
    Press();
    // This point is outside the target area, so press and release do not land on the same object
    // and the count stays at 1.
    MoveTo(300, 300);
    Release();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
