/*
 * Checks the cursor that a gamepad stick moves in place of the mouse. The tests cover its movement
 * and bounds, the pointer events it emulates, and the actions that run when a press is released.
 * Input is queued first and takes effect when Frames advances, so each step sets the input and
 * then runs frames. The event test records a real mouse path and demands the same calls from the
 * gamepad on the same path.
 */
#include <functional>

#include "Engine/Core/Debug.h"
#include "Engine/Input/Input.h"
#include "QvTools/Common/Input/Cursor/CursorTest.h"
#include "QvTools/Common/Input/MouseKeyboard/InputManager.h"

using Engine::Vector2;
using QvTool::CursorCtrl;
using Calls = std::vector<std::string>;

class CursorCtrlTest : public CursorTest {};

/// Whether each pointer up it receives says a drag ran (a board leaves a dragged release to the drop).
class UpDragging : public Engine::Behaviour, public Engine::IPointerUpHandler {
    ENGINE_TYPE(UpDragging, "Tests.UpDragging", Engine::Behaviour)
public:
    // Shared by all instances and kept between tests, so it is cleared before use and again
    // between the two recordings.
    static inline std::vector<bool> seen;
    void OnPointerUp(Engine::PointerEventData& e) override { seen.push_back(e.dragging); }
};

TEST_F(CursorCtrlTest, TheStickMovesTheCursorBySpeedAndFrameTimeAndStopsAtEachEdgeOnItsOwnAxis) {
    GamepadMode();
    ASSERT_TRUE(manager->IsSimulation());
    ctrl->moveSpeed = 120.0f;  // 2 pixels a frame at full deflection
    ctrl->SetCursorPos({590.0f, 100.0f});
    Stick({1.0f, 0.5f});
    // Each frame adds (2, 1). After five frames x reaches the right edge at 600 and stays, while y
    // keeps rising, so the axes are limited separately.
    const Vector2 expected[] = {{592.0f, 101.0f}, {594.0f, 102.0f}, {596.0f, 103.0f}, {598.0f, 104.0f},
                                {600.0f, 105.0f}, {600.0f, 106.0f}, {600.0f, 107.0f}};
    for (const Vector2& at : expected) {
        Frames(1);
        const Vector2 pos = ctrl->GetCursorPos();
        EXPECT_NEAR(pos.x, at.x, 1e-3f) << "frame " << Engine::Time::frameCount;
        EXPECT_NEAR(pos.y, at.y, 1e-3f) << "frame " << Engine::Time::frameCount;
    }
    // The system pointer follows the cursor.
    EXPECT_NEAR(QvTool::InputManager::mousePosition().x, 600.0f, 1e-3f);
}

TEST_F(CursorCtrlTest, TheStickIsStillWhileSnappingInGamepadModeOrWithTheTimeStopped) {
    GamepadMode();
    ctrl->SetCursorPos({100.0f, 100.0f});
    Stick({1.0f, 0.0f});
    // This switch and the time scale are static, so each is put back after use to keep it from
    // affecting what runs next.
    CursorCtrl::disableIfGamepad = true;
    Frames(3);
    EXPECT_EQ(ctrl->GetCursorPos(), Vector2(100.0f, 100.0f));
    CursorCtrl::disableIfGamepad = false;
    Engine::Time::timeScale = 0.0f;
    Frames(3);
    Engine::Time::timeScale = 1.0f;
    EXPECT_EQ(ctrl->GetCursorPos(), Vector2(100.0f, 100.0f));
}

TEST_F(CursorCtrlTest, AMissingBoundLeavesThatSideOpenWithOneWarning) {
    GamepadMode();
    // This one corner bounds both the right and the bottom side, so losing it opens both. At 10
    // pixels a frame, three frames take x from 595 to 625 and y from 5 to -25.
    ctrl->trsRightButtom = nullptr;
    ctrl->moveSpeed = 600.0f;
    ctrl->SetCursorPos({595.0f, 5.0f});
    Stick({1.0f, -1.0f});
    Engine::Debug::ScopedCapture log;
    Frames(3);
    // Three frames ran without the bound, but the warning is not repeated for each.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    EXPECT_NEAR(ctrl->GetCursorPos().x, 625.0f, 1e-3f);
    EXPECT_NEAR(ctrl->GetCursorPos().y, -25.0f, 1e-3f);
}

TEST_F(CursorCtrlTest, EmulatedPointerEventsComeInTheOrderOfTheRealMouseOnTheSamePath) {
    Target("Handle", {0.0f, 0.0f, 100.0f, 100.0f})->AddComponent<UpDragging>();
    UpDragging::seen.clear();
    Target("Drop", {200.0f, 0.0f, 100.0f, 100.0f});
    Engine::SceneObject* parent = Target("Button", {0.0f, 200.0f, 100.0f, 100.0f});
    Target("Label", {0.0f, 200.0f, 100.0f, 100.0f}, parent, false);

    // The real mouse: a click on the label, then a drag from the handle to the drop target.
    const auto mouse = [](Vector2 at, int button) {
        Engine::Input::QueueMouseMove(at);
        // A button of -1 only moves the pointer, leaving the button as it was; 1 presses and 0
        // releases.
        if (button >= 0) Engine::Input::QueueMouseButton(0, button == 1);
        Frames(1);
    };
    mouse({50.0f, 250.0f}, -1);
    mouse({50.0f, 250.0f}, 1);
    mouse({50.0f, 250.0f}, 0);
    mouse({50.0f, 50.0f}, -1);
    mouse({50.0f, 50.0f}, 1);
    for (float x = 60.0f; x <= 250.0f; x += 10.0f) mouse({x, 50.0f}, -1);
    mouse({250.0f, 50.0f}, 0);
    const Calls real = PointerCalls();
    // The press lands on the label, but its parent button receives the calls. In the drag, Up
    // comes before Drop, and EndDrag comes last.
    EXPECT_EQ(real, (Calls{"Button.Down", "Button.Up", "Button.Click", "Handle.Down", "Handle.BeginDrag", "Handle.Drag",
                           "Handle.Up", "Drop.Drop", "Handle.EndDrag"}));
    EXPECT_EQ(UpDragging::seen, std::vector<bool>{true});
    UpDragging::seen.clear();

    // The same path with the gamepad: the cursor placed on the label, pressed and released; then on
    // the handle, pressed, moved by the stick to the drop target and released.
    EventRecorder::calls.clear();
    GamepadMode();
    ctrl->moveSpeed = 600.0f;  // 10 pixels a frame
    ctrl->SetCursorPos({50.0f, 250.0f});
    Press(true);
    Frames(1);
    Press(false);
    Frames(1);
    ctrl->SetCursorPos({50.0f, 50.0f});
    Press(true);
    Frames(1);
    Stick({1.0f, 0.0f});
    // 20 frames of 10 pixels cover the 200 pixels from the handle to the drop target, matching the
    // 20 mouse moves above.
    Frames(20);
    Stick({0.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(ctrl->GetCursorPos().x, 250.0f, 1e-3f);
    Press(false);
    Frames(1);
    EXPECT_EQ(PointerCalls(), real);
    EXPECT_EQ(UpDragging::seen, std::vector<bool>{true}) << "the emulated release after a drag must say dragging";
}

TEST_F(CursorCtrlTest, AReleaseActionRunsOnReleasesFromTheSecondFrameOnUntilTheCarryEnds) {
    GamepadMode();
    ctrl->SetCursorPos({50.0f, 50.0f});
    int runs = 0;
    const auto release = [&] {
        Press(true);
        Frames(1);
        Press(false);
        Frames(1);
    };
    // Registered in the frame before the press: the release comes one frame after, too soon.
    CursorCtrl::PickUp([&] { ++runs; });
    EXPECT_EQ(manager->lastState, "PickUp");
    EXPECT_TRUE(manager->ignoreListener);
    Press(true);
    Frames(1);
    // One frame after registration the action may not run yet, which keeps the input that started
    // the carry from ending it at once.
    EXPECT_FALSE(CursorCtrl::CanCallPressUpEvent());
    Press(false);
    Frames(1);
    EXPECT_EQ(runs, 1);  // two frames after the registration
    // The action stays registered after it has run, so another release runs it again until
    // DoDefault ends the carry.
    release();
    EXPECT_EQ(runs, 2);
    CursorCtrl::DoDefault();
    release();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(manager->lastState, "Default");
    EXPECT_FALSE(manager->ignoreListener);
}

TEST_F(CursorCtrlTest, TouchWhilePressedHidesTheCursorRunsThePendingActionAndEndsTheCarry) {
    GamepadMode();
    ctrl->SetCursorPos({50.0f, 50.0f});
    int runs = 0;
    CursorCtrl::PressDown([&] { ++runs; });
    // Lets the waiting period after registration pass, so the action is ready when the press
    // comes.
    Frames(2);
    Press(true);
    Frames(1);
    // The button is still held and no release will come from the gamepad, so the change of mode
    // itself runs the action once, clears it and returns the state to Default.
    QvTool::InputDeviceManager::SetCurInputMode(QvTool::InputMode::Touch);
    EXPECT_FALSE(manager->IsShowing());
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(CursorCtrl::eventOnPressUp);
    EXPECT_EQ(manager->lastState, "Default");
}
