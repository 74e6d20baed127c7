/*
 * Checks a Selectable's state and what follows from it: tint, sprite, navigation and the registry
 * of enabled selectables. Pointer and move events are sent straight to the component, while
 * selection goes through the event system created in SetUp, so both paths feed the same state.
 * Several results settle on a later frame, which is why some tests call Frames between a change
 * and its check.
 */
#include <gtest/gtest.h>

#include "Engine/Events/AxisEventData.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/WidgetTest.h"

using namespace Engine;
using State = Selectable::SelectionState;

namespace {

class SelectableTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        MakeEventSystem();
    }

    /// A selectable with an Image as its target graphic, tinted at once.
    Selectable* MakeSelectable(const std::string& name, Vector2 center = {50, 50}, Transform* parent = nullptr) {
        // No target graphic is assigned here; the Selectable uses the Image on its own object.
        RectTransform* rect = MakeRect(name, center, {100, 40}, parent);
        rect->sceneObject()->AddComponent<Image>();
        auto* s = rect->sceneObject()->AddComponent<Selectable>();
        // With no fade the tint takes its final value at once; a test that wants a fade sets its
        // own duration.
        s->colors.fadeDuration = 0.0f;
        return s;
    }
};

// Disable turns off interactability and leaves the component enabled.
enum class Step { Enter, Exit, Down, Up, Select, Deselect, Disable };

// The table also fixes which state wins when several apply: Disabled over Pressed, Pressed over
// Selected, Selected over Highlighted. After Enter, Down, Up the pointer is still inside, yet the
// result is Selected.
TEST_F(SelectableTest, StateFollowsPointerAndSelection) {
    struct Case {
        std::vector<Step> steps;
        State expected;
    };
    const Case cases[] = {
        {{}, State::Normal},
        {{Step::Enter}, State::Highlighted},
        {{Step::Enter, Step::Exit}, State::Normal},
        {{Step::Enter, Step::Down}, State::Pressed},
        {{Step::Enter, Step::Down, Step::Up}, State::Selected},  // the press selected it
        {{Step::Enter, Step::Down, Step::Exit}, State::Pressed},  // held while dragged off
        {{Step::Enter, Step::Down, Step::Up, Step::Exit}, State::Selected},
        {{Step::Select, Step::Deselect}, State::Normal},
        {{Step::Select, Step::Deselect, Step::Enter}, State::Highlighted},
        {{Step::Enter, Step::Down, Step::Disable}, State::Disabled},
    };
    int index = 0;
    for (const Case& c : cases) {
        // Records the index before the next line increments it, so a failure names the right row
        // of the table.
        SCOPED_TRACE(index);
        Selectable* s = MakeSelectable("S" + std::to_string(index++));
        PointerEventData pointer = Pointer({50, 50});
        BaseEventData base(system);
        for (Step step : c.steps) {
            switch (step) {
                case Step::Enter: Send(s, pointer, &IPointerEnterHandler::OnPointerEnter); break;
                case Step::Exit: Send(s, pointer, &IPointerExitHandler::OnPointerExit); break;
                case Step::Down: Send(s, pointer, &IPointerDownHandler::OnPointerDown); break;
                case Step::Up: Send(s, pointer, &IPointerUpHandler::OnPointerUp); break;
                // Goes through the event system, which tells the selectable about the change and
                // remembers it as current.
                case Step::Select: system->SetSelectedGameObject(s->sceneObject()); break;
                case Step::Deselect: system->SetSelectedGameObject(nullptr); break;
                case Step::Disable: s->SetInteractable(false); break;
            }
        }
        EXPECT_EQ(s->currentSelectionState(), c.expected);
        // Clears the selection so the next case does not start with the previous object selected.
        system->SetSelectedGameObject(nullptr);
    }
}

TEST_F(SelectableTest, ColorTintFadesTheTintAndLeavesTheColour) {
    Selectable* s = MakeSelectable("S");
    s->colors.fadeDuration = 0.1f;
    s->colors.highlightedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    auto* image = s->GetComponent<Image>();
    // An unusual colour with almost no alpha, to show that the fade works on the tint and leaves
    // the colour alone.
    image->SetColor(Color(1.0f, 0.0f, 0.0f, 0.01f));
    PointerEventData pointer = Pointer({50, 50});
    Send(s, pointer, &IPointerEnterHandler::OnPointerEnter);

    // The event only starts the fade; the tint moves once frames run.
    EXPECT_EQ(image->tint(), Color::white());
    Frames(3);  // 0.05 s of the 0.1 s fade
    // Halfway from white 1.0 to 0.5 is 0.75.
    EXPECT_NEAR(image->tint().r, 0.75f, 1e-4f);
    // Seven frames in total are about 0.117 s, past the end of the fade, so the target must be met
    // exactly.
    Frames(4);
    EXPECT_EQ(image->tint(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(image->color(), Color(1.0f, 0.0f, 0.0f, 0.01f));

    // With zero duration the disabled tint shows without a frame in between.
    s->colors.fadeDuration = 0.0f;
    s->SetInteractable(false);
    EXPECT_EQ(image->tint(), s->colors.disabledColor);
}

TEST_F(SelectableTest, SpriteSwapShowsTheStateSprite) {
    Selectable* s = MakeSelectable("S");
    // Set before any event, so the press below swaps the sprite.
    s->transition = Selectable::Transition::SpriteSwap;
    Sprite* pressed = Sprite::Create(Texture2D::whiteTexture(), Rect(0, 0, 1, 1));
    s->spriteState.pressedSprite = pressed;
    auto* image = s->GetComponent<Image>();
    PointerEventData pointer = Pointer({50, 50});

    Send(s, pointer, &IPointerDownHandler::OnPointerDown);
    EXPECT_EQ(image->activeSprite(), pressed);
    Send(s, pointer, &IPointerUpHandler::OnPointerUp);  // Selected has no sprite: the image's own
    EXPECT_EQ(image->activeSprite(), image->sprite());
}

TEST_F(SelectableTest, CanvasGroupAboveDisablesWithinAFrame) {
    RectTransform* panel = MakeRect("Panel", {200, 200}, {400, 400});
    auto* group = panel->sceneObject()->AddComponent<CanvasGroup>();
    Selectable* s = MakeSelectable("S", {0, 0}, panel);
    EXPECT_TRUE(s->IsInteractable());

    group->interactable = false;
    // IsInteractable reflects the group at once, but the selection state catches up on the next
    // frame.
    EXPECT_FALSE(s->IsInteractable());
    Frames(1);
    EXPECT_EQ(s->currentSelectionState(), State::Disabled);

    group->ignoreParentGroups = false;
    auto* inner = s->sceneObject()->AddComponent<CanvasGroup>();
    // The inner group cuts the object off from the panel above, which is still not interactable,
    // so the selectable becomes usable again.
    inner->ignoreParentGroups = true;
    EXPECT_TRUE(s->IsInteractable());
    Frames(1);
    EXPECT_EQ(s->currentSelectionState(), State::Normal);
}

TEST_F(SelectableTest, NavigationFindsTheNearestAhead) {
    // A 2 x 2 grid; one more, far to the right, that is not interactable.
    Selectable* topLeft = MakeSelectable("TL", {0, 100});
    Selectable* topRight = MakeSelectable("TR", {200, 100});
    Selectable* bottomLeft = MakeSelectable("BL", {0, 0});
    Selectable* bottomRight = MakeSelectable("BR", {200, 0});
    // At x 150 this lies closer to TL than TR does at 200, so it would win the search to the right
    // if it were interactable.
    Selectable* off = MakeSelectable("Off", {150, 100});
    off->SetInteractable(false);

    EXPECT_EQ(topLeft->FindSelectableOnRight(), topRight);
    EXPECT_EQ(topLeft->FindSelectableOnDown(), bottomLeft);
    // Nothing lies to the left, and the search does not wrap round to the other side.
    EXPECT_EQ(topLeft->FindSelectableOnLeft(), nullptr);
    EXPECT_EQ(bottomRight->FindSelectableOnUp(), topRight);

    // Vertical mode blocks sideways lookups and leaves up and down searching as before.
    topLeft->navigation.mode = Navigation::Mode::Vertical;
    EXPECT_EQ(topLeft->FindSelectableOnRight(), nullptr);
    EXPECT_EQ(topLeft->FindSelectableOnDown(), bottomLeft);

    topLeft->navigation.mode = Navigation::Mode::Explicit;
    topLeft->navigation.selectOnRight = bottomRight;
    EXPECT_EQ(topLeft->FindSelectableOnRight(), bottomRight);
    // Explicit mode does not fall back to searching: a direction with no target set gives null,
    // even with BL right below.
    EXPECT_EQ(topLeft->FindSelectableOnDown(), nullptr);

    // A move hands the selection on.
    topLeft->navigation.mode = Navigation::Mode::Automatic;
    // The move starts from the selected object; with automatic navigation restored, right leads to
    // TR again and not to the explicit BR.
    system->SetSelectedGameObject(topLeft->sceneObject());
    AxisEventData move(system);
    move.moveDir = MoveDirection::Right;
    Send(topLeft, move, &IMoveHandler::OnMove);
    EXPECT_EQ(system->currentSelectedGameObject(), topRight->sceneObject());
    EXPECT_EQ(topRight->currentSelectionState(), State::Selected);
    // Losing the selection returns TL to Normal, as no pointer is over it.
    EXPECT_EQ(topLeft->currentSelectionState(), State::Normal);
}

TEST_F(SelectableTest, RegistryHoldsEnabledSelectables) {
    Selectable* a = MakeSelectable("A");
    Selectable* b = MakeSelectable("B");
    // The exact comparison needs the registry to start empty, so selectables of earlier tests must
    // be gone by now. Entries are in the order they were created.
    EXPECT_EQ(Selectable::allSelectablesArray(), (std::vector<Selectable*>{a, b}));
    // Disabling the component takes it out, unlike SetInteractable(false), which changes its
    // state.
    a->SetEnabled(false);
    EXPECT_EQ(Selectable::allSelectablesArray(), (std::vector<Selectable*>{b}));
    // Destroying the object must remove its entry too, or the registry would keep a dangling
    // pointer.
    DestroyImmediate(b->sceneObject());
    EXPECT_EQ(Selectable::allSelectableCount(), 0);
}

}  // namespace
