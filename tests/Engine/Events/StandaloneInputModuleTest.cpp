/*
 * Checks how the standalone module turns mouse, touch and key input into handler calls. Pointer
 * tests place rectangles with Target, move and press through the fixture's helpers, and compare
 * the whole order of calls. Navigation tests select an object directly and then queue keys, since
 * those events go to the selection and not to what lies under the pointer. Presses, drags and
 * repeats depend on state the module keeps from frame to frame, so the number of frames between
 * inputs is part of each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Events/EventsTestFixture.h"

using namespace Engine;
using Calls = std::vector<std::string>;

namespace {

class StandaloneInputModuleTest : public EventsTestFixture {
protected:
    void SetUp() override {
        EventsTestFixture::SetUp();
        MakeEventSystem();
    }
};

/// Turns the drag threshold off at the press.
class NoThreshold : public Behaviour, public IInitializePotentialDragHandler {
    ENGINE_TYPE(NoThreshold, "Tests.NoThreshold", Behaviour)
public:
    // Runs during the press, before any movement is judged, so the flag already holds for the
    // first move.
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
};

/// Takes presses and clicks but no drags.
class Pressable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
    ENGINE_TYPE(Pressable, "Tests.Pressable", Behaviour)
public:
    // Uses the recorder's list and format, so these calls line up with those of EventRecorder in
    // one sequence.
    void OnPointerDown(PointerEventData&) override { EventRecorder::calls.push_back(name() + ".Down"); }
    void OnPointerUp(PointerEventData&) override { EventRecorder::calls.push_back(name() + ".Up"); }
    void OnPointerClick(PointerEventData&) override { EventRecorder::calls.push_back(name() + ".Click"); }
};

TEST_F(StandaloneInputModuleTest, PressDragReleaseAcrossThreeObjects) {
    Target("A", {0, 0, 100, 100});
    Target("B", {100, 0, 100, 100});
    Target("C", {200, 0, 100, 100});

    MoveTo(50, 50);
    Press();
    // 20 pixels from the press and still on A, so the drag starts before the pointer reaches
    // another object.
    MoveTo(70, 50);
    MoveTo(150, 50);
    MoveTo(250, 50);
    Release();
    EXPECT_EQ(TakeCalls(), (Calls{"A.Enter", "A.Down", "A.InitDrag",  //
                                  "A.BeginDrag", "A.Drag",            // past the threshold
                                  "A.Exit", "B.Enter", "A.Drag",      // hover follows the pointer
                                  "B.Exit", "C.Enter", "A.Drag",      //
                                  "A.Up", "C.Drop", "A.EndDrag"}));   // no click: released elsewhere
}

TEST_F(StandaloneInputModuleTest, SecondQuickClickCountsTwo) {
    Target("A", {0, 0, 100, 100});
    MoveTo(50, 50);
    Press();
    Release();
    EXPECT_EQ(EventRecorder::lastClickCount, 1);
    // Only a few frames after the first click and at the same place, so it continues the count.
    Press();
    Release();
    EXPECT_EQ(TakeCalls(), (Calls{"A.Enter", "A.Down", "A.InitDrag", "A.Up", "A.Click",  //
                                  "A.Down", "A.InitDrag", "A.Up", "A.Click"}));
    EXPECT_EQ(EventRecorder::lastClickCount, 2);

    Frames(30);  // half a second: too slow for a double click
    Press();
    Release();
    // The count starts again at 1 instead of going on to 3.
    EXPECT_EQ(EventRecorder::lastClickCount, 1);
}

TEST_F(StandaloneInputModuleTest, MoveBelowTheThresholdIsAClickNotADrag) {
    Target("A", {0, 0, 100, 100});
    MoveTo(50, 50);
    Press();
    // Moves by 5 and 3 pixels, about 5.8 in all, which stays below the threshold.
    MoveTo(55, 53);
    Release();
    EXPECT_EQ(TakeCalls(), (Calls{"A.Enter", "A.Down", "A.InitDrag", "A.Up", "A.Click"}));
    EXPECT_FALSE(EventRecorder::lastDragging);
}

TEST_F(StandaloneInputModuleTest, ClearingTheThresholdDragsAtTheFirstMove) {
    SceneObject* a = Target("A", {0, 0, 100, 100});
    // Added next to the recorder, so both handle the potential drag: one records it and the other
    // clears the flag.
    a->AddComponent<NoThreshold>();
    MoveTo(50, 50);
    Press();
    // One pixel would not be enough with the threshold on; compare the move of nearly 6 pixels
    // that stays a click.
    MoveTo(51, 50);
    EXPECT_EQ(TakeCalls(), (Calls{"A.Enter", "A.Down", "A.InitDrag", "A.BeginDrag", "A.Drag"}));
}

TEST_F(StandaloneInputModuleTest, ClickAfterADragOnTheSameObjectSaysItWasDragging) {
    Target("A", {0, 0, 100, 100});
    MoveTo(10, 50);
    Press();
    // 50 pixels, but still inside A. Since the release is over the pressed object, the Click is
    // sent, and A also receives the Drop of its own drag.
    MoveTo(60, 50);
    Release();
    EXPECT_EQ(TakeCalls(), (Calls{"A.Enter", "A.Down", "A.InitDrag", "A.BeginDrag", "A.Drag", "A.Up", "A.Click",
                                  "A.Drop", "A.EndDrag"}));
    // This flag is how a click handler can tell such a click from a plain one.
    EXPECT_TRUE(EventRecorder::lastDragging);
}

TEST_F(StandaloneInputModuleTest, DragHandlerAboveThePressedObjectTakesThePressOver) {
    SceneObject* list = SceneObject::Create("List");
    list->AddComponent<EventRecorder>();
    SceneObject* item = SceneObject::Create("Item");
    item->transform()->SetParent(list->transform());
    item->AddComponent<Pressable>();
    // Only Item has a rectangle. List is reached through its child, so it gets the Enter and the
    // drag events that Item does not handle.
    raycaster->targets.emplace_back(item, Rect(0, 0, 100, 100));

    MoveTo(50, 50);
    Press();
    // 30 pixels, enough to start the drag. As List drags and Item was pressed, Item gets its Up at
    // once and the press is given up, so the release brings it neither a second Up nor a Click.
    MoveTo(50, 80);
    Release();
    EXPECT_EQ(TakeCalls(), (Calls{"List.Enter", "Item.Down", "List.InitDrag",  //
                                  "List.BeginDrag", "Item.Up", "List.Drag",    // the drag takes the press
                                  "List.Drop", "List.EndDrag"}))
        << "the item never gets its click";
}

TEST_F(StandaloneInputModuleTest, HoveredListHoldsTheTargetAndItsAncestors) {
    SceneObject* panel = SceneObject::Create("Panel");
    panel->AddComponent<EventRecorder>();
    SceneObject* a = Target("A", {0, 0, 100, 100}, panel);
    SceneObject* b = Target("B", {100, 0, 100, 100}, panel);

    MoveTo(50, 50);
    // The id -1 is the mouse with its left button. The same data object is read again after later
    // moves, so the pointer is fetched only once.
    const PointerEventData* mouse = module->GetLastPointerEventData(-1);
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->hovered, (std::vector<Ref<SceneObject>>{a, panel}));
    EXPECT_TRUE(system->IsPointerOverGameObject());
    MoveTo(150, 50);
    // Panel is an ancestor of both, so it stays in the list without Exit or Enter and B is added
    // after it. This is why Panel now comes first.
    EXPECT_EQ(mouse->hovered, (std::vector<Ref<SceneObject>>{panel, b}));
    // Outside both rectangles, so everything still hovered is left, child before parent.
    MoveTo(500, 50);
    EXPECT_TRUE(mouse->hovered.empty());
    EXPECT_FALSE(system->IsPointerOverGameObject());
    EXPECT_EQ(TakeCalls(), (Calls{"A.Enter", "Panel.Enter", "A.Exit", "B.Enter", "B.Exit", "Panel.Exit"}));
}

TEST_F(StandaloneInputModuleTest, LockedCursorHoversAndDragsNothing) {
    Target("A", {0, 0, 100, 100});
    Cursor::lockState = CursorLockMode::Locked;
    MoveTo(50, 50);
    EXPECT_TRUE(TakeCalls().empty());
    // Must be set back: the lock state is static and would otherwise stay on after this test.
    Cursor::lockState = CursorLockMode::None;
    // The same position as before, so the Enter comes from the cursor being free again and not
    // from a new place.
    MoveTo(50, 50);
    EXPECT_EQ(TakeCalls(), (Calls{"A.Enter"}));
}

TEST_F(StandaloneInputModuleTest, DisabledHandlersGetNothing) {
    SceneObject* a = Target("A", {0, 0, 100, 100});
    // The object is still hit by the raycast; only its handler is out of use, so nothing is
    // recorded at any stage.
    a->GetComponent<EventRecorder>()->SetEnabled(false);
    MoveTo(50, 50);
    Press();
    Release();
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(StandaloneInputModuleTest, ScrollGoesToEveryScrollHandlerOfTheFirstObjectUp) {
    SceneObject* view = SceneObject::Create("View");
    view->AddComponent<EventRecorder>()->label = "ScrollView";
    view->AddComponent<EventRecorder>()->label = "Relay";
    SceneObject* item = SceneObject::Create("Item");
    item->transform()->SetParent(view->transform());
    // Takes clicks but no scrolls, so the scroll passes up to View, where both recorders get it in
    // component order.
    item->AddComponent<ClickOnly>();
    raycaster->targets.emplace_back(item, Rect(0, 0, 100, 100));

    MoveTo(50, 50);
    // Drops the Enter calls of the move, leaving only the scroll to compare.
    TakeCalls();
    Input::QueueScroll({0, 1});
    Frames(1);
    EXPECT_EQ(TakeCalls(), (Calls{"ScrollView.Scroll", "Relay.Scroll"}));
    EXPECT_EQ(module->GetLastPointerEventData(-1)->scrollDelta, Vector2(0, 1));
}

TEST_F(StandaloneInputModuleTest, RightButtonPressesWithItsOwnPointer) {
    Target("A", {0, 0, 100, 100});
    MoveTo(50, 50);
    Press(1);
    // The right button has its own data under id -2. The press is stored there, and the data of id
    // -1 below shows no pressed object.
    EXPECT_EQ(module->GetLastPointerEventData(-2)->button, PointerEventData::InputButton::Right);
    EXPECT_EQ(module->GetLastPointerEventData(-2)->pointerPress()->name, "A");
    EXPECT_EQ(module->GetLastPointerEventData(-1)->pointerPress(), nullptr);
    Release(1);
    // One Enter only: hovering is not repeated for the second button's pointer.
    EXPECT_EQ(TakeCalls(), (Calls{"A.Enter", "A.Down", "A.InitDrag", "A.Up", "A.Click"}));
}

TEST_F(StandaloneInputModuleTest, TwoFingersAreIndependentPointers) {
    Target("A", {0, 0, 100, 100});
    Target("B", {100, 0, 100, 100});
    // The finger's number is also its pointer id, as the lookup with id 0 further down shows.
    Input::QueueTouch(0, TouchPhase::Began, {50, 50});
    Input::QueueTouch(1, TouchPhase::Began, {150, 50});
    Frames(1);
    EXPECT_EQ(TakeCalls(), (Calls{"A.Enter", "A.Down", "A.InitDrag", "B.Enter", "B.Down", "B.InitDrag"}));

    Input::QueueTouch(0, TouchPhase::Ended, {50, 50});
    // 30 pixels but still on B, so this finger begins a drag in the same frame in which the other
    // one clicks A.
    Input::QueueTouch(1, TouchPhase::Moved, {180, 50});
    Frames(1);
    // A lifted finger no longer hovers, so Exit follows the Click without any move away from A.
    EXPECT_EQ(TakeCalls(), (Calls{"A.Up", "A.Click", "A.Exit", "B.BeginDrag", "B.Drag"}));
    EXPECT_EQ(module->GetLastPointerEventData(0), nullptr) << "a lifted finger is forgotten";

    Input::QueueTouch(1, TouchPhase::Ended, {180, 50});
    Frames(1);
    // The finger was dragging but never left B, so B gets the Click and the Drop as well as the
    // EndDrag.
    EXPECT_EQ(TakeCalls(), (Calls{"B.Up", "B.Click", "B.Drop", "B.EndDrag", "B.Exit"}));
}

TEST_F(StandaloneInputModuleTest, PressElsewhereDeselects) {
    SceneObject* a = Target("A", {0, 0, 100, 100});
    // Selected directly, so the press that follows has a selection to keep or to clear.
    system->SetSelectedGameObject(a);
    MoveTo(50, 50);
    Press();
    Release();
    EXPECT_EQ(system->currentSelectedGameObject(), a) << "a press on the selected object keeps it";
    // Away from A, over nothing; the press there clears the selection.
    MoveTo(500, 500);
    Press();
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(TakeCalls().back(), "A.Deselect");
}

TEST_F(StandaloneInputModuleTest, HeldArrowMovesAtOnceThenAfterTheDelayThenAtTheRate) {
    // An empty rectangle is enough, as key events reach the object through the selection.
    SceneObject* a = Target("A", {});
    system->SetSelectedGameObject(a);
    // Drops the Select call recorded just before.
    TakeCalls();
    // Counts without emptying the list, so the expected numbers below are running totals.
    const auto moves = [] {
        return std::count(EventRecorder::calls.begin(), EventRecorder::calls.end(), std::string("A.MoveRight"));
    };
    Input::QueueKey(KeyCode::RightArrow, true);
    const double dt = 0.04;
    Frames(1, dt);
    EXPECT_EQ(moves(), 1);
    // The first move came at 0.04, so 0.48 seconds have passed since then, still inside the delay.
    // One more frame makes it 0.52 and brings the second move.
    Frames(12, dt);  // t = 0.52
    EXPECT_EQ(moves(), 1);
    Frames(1, dt);   // t = 0.56: past the repeat delay
    EXPECT_EQ(moves(), 2);
    // Repeats fall three frames of 0.04 apart: 0.56, 0.68, 0.80. That adds two moves to the two
    // already counted.
    Frames(6, dt);   // t = 0.80: 0.68 and 0.80 at the repeat rate
    EXPECT_EQ(moves(), 4);

    Input::QueueKey(KeyCode::RightArrow, false);
    // The release needs a frame of its own; otherwise the module would not see the direction let
    // go before the next key.
    Frames(1, dt);
    // D also means right, so it gives the same MoveRight as the arrow key.
    Input::QueueKey(KeyCode::D, true);
    Frames(1, dt);
    EXPECT_EQ(moves(), 5) << "a new press moves at once";
}

TEST_F(StandaloneInputModuleTest, NavigationSourceSubmitAndCancelGoToTheSelectedObject) {
    SceneObject* a = Target("A", {});
    system->SetSelectedGameObject(a);
    TakeCalls();
    // Replaces the keys as the source of direction; (0, -1) is read as down.
    module->navigationSource = [] { return Vector2(0, -1); };
    Input::QueueKey(KeyCode::Return, true);
    Frames(1);
    Input::QueueKey(KeyCode::Return, false);
    Input::QueueKey(KeyCode::Escape, true);
    // Back to no direction before the next frame, so the list holds a single MoveDown. Return is
    // released in that same frame as Escape goes down, and only the Cancel results.
    module->navigationSource = [] { return Vector2::zero(); };
    Frames(1);
    Input::QueueKey(KeyCode::KeypadEnter, true);
    // Set before the frame that would deliver KeypadEnter, so no second Submit is recorded.
    system->sendNavigationEvents = false;
    Frames(1);
    EXPECT_EQ(TakeCalls(), (Calls{"A.MoveDown", "A.Submit", "A.Cancel"}));
}

}  // namespace
