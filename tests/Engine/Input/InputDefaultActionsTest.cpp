/*
 * Checks the stock action set that InputDefaultActions::Create builds. After looking up the
 * expected names, the tests enable the set, listen to action callbacks or to the system-wide
 * started notice, and play ordinary input on each device. Together they hold two sides in balance:
 * real use of a device must start an action that reports that device, and the small drift of a
 * resting stick must start none.
 */
#include "Engine/Input/InputDefaultActions.h"

#include <functional>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Input/InputActionSystem.h"
#include "Engine/Input/InputActionTestFixture.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/Joystick.h"

namespace {

using namespace Engine;

// The stock set is created in each test, so the fixture's own asset stays unused; what is needed
// here are its devices and helpers.
class InputDefaultActions : public InputActionTestFixture {};

TEST_F(InputDefaultActions, ReadsWithoutErrorWithTheNamedMapsAndActions) {
    // Must exist before Create runs, so that errors logged while the set is being built are
    // counted.
    Debug::ScopedCapture log;
    auto stock = Engine::InputDefaultActions::Create();
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    for (const char* name : {"Player/Move", "Player/Look", "Player/Fire", "UI/Navigate", "UI/Submit", "UI/Cancel",
                             "UI/Point", "UI/Click", "UI/ScrollWheel", "UI/MiddleClick", "UI/RightClick",
                             "UI/TrackedDevicePosition", "UI/TrackedDeviceOrientation"})
        EXPECT_NE(stock->FindAction(name), nullptr) << name;
    EXPECT_EQ(stock->FindAction("UI/MiddleClick")->type, InputActionType::PassThrough);
    EXPECT_EQ(stock->FindAction("UI/RightClick")->bindings().front()->path, "<Mouse>/rightButton");
}

TEST_F(InputDefaultActions, OrdinaryUseOfEachDeviceStartsSomeAction) {
    Gamepad& pad = AddPad();
    auto stock = Engine::InputDefaultActions::Create();
    stock->Enable();
    std::vector<std::string> devices;
    // An action started without a device is recorded as "none", which matches no expected layout
    // and so fails the case instead of dereferencing null.
    Engine::InputActionSystem::onActionStarted.Add(
        [&](const InputActionCallbackContext& c) { devices.push_back(c.device() ? c.device()->layout() : "none"); });
    struct Case {
        const char* what;
        std::function<void(bool)> use;  // true starts the use, false ends it
        const char* device;
    };
    // Each row switches one kind of use on and off and names the layout that every resulting
    // notice must carry. The pad rows capture by reference to reach the local pad, while the
    // others go through static Input calls.
    const Case cases[] = {
        {"a letter key", [](bool on) { Input::QueueKey(KeyCode::K, on); }, "Keyboard"},
        {"mouse movement", [](bool on) { Input::QueueMouseMove(on ? Vector2(40, 30) : Vector2(0, 0)); }, "Mouse"},
        {"left click", [](bool on) { Input::QueueMouseButton(0, on); }, "Mouse"},
        {"a touch", [](bool on) { Input::QueueTouch(3, on ? TouchPhase::Began : TouchPhase::Ended, {10, 10}); }, "Touchscreen"},
        {"the south button", [&](bool on) { pad.QueueButton(GamepadButton::South, on); }, "Gamepad"},
        {"the right stick", [&](bool on) { pad.QueueValue("rightStick", Vector2(on ? 0.8f : 0, 0)); }, "Gamepad"},
    };
    for (const Case& c : cases) {
        // Forgets notices that arrived while the previous case was ending, so each case is judged
        // by its own input.
        devices.clear();
        c.use(true);
        Frame();
        EXPECT_FALSE(devices.empty()) << c.what;
        for (const std::string& device : devices) EXPECT_EQ(device, c.device) << c.what;
        c.use(false);
        // Leaves time for the ended use to settle before the next device is tried.
        Frames(2);
    }
}

TEST_F(InputDefaultActions, MiddleAndRightClicksPerformTheirPassThroughActions) {
    auto stock = Engine::InputDefaultActions::Create();
    stock->Enable();
    int middle = 0, right = 0;
    stock->FindAction("UI/MiddleClick")->performed.Add([&](const InputActionCallbackContext&) { ++middle; });
    stock->FindAction("UI/RightClick")->performed.Add([&](const InputActionCallbackContext&) { ++right; });
    Input::QueueMouseButton(2, true);
    Frame();
    // The middle button stays down during this frame. Being unchanged it must not perform again,
    // so both counts end at 1.
    Input::QueueMouseButton(1, true);
    Frame();
    EXPECT_EQ(middle, 1);
    EXPECT_EQ(right, 1);
}

// A pad at rest reads a little off centre; that drift must not start actions (and so switch the
// input mode away from a mouse player), while a real push still does.
TEST_F(InputDefaultActions, RestingSticksStartNothing) {
    Gamepad& pad = AddPad();
    Joystick& joystick = InputSystem::AddDevice<Joystick>();
    auto stock = Engine::InputDefaultActions::Create();
    stock->Enable();
    // Runs a frame before the listener is added, so that anything started by enabling itself is
    // not counted.
    Frame();
    std::vector<std::string> started;
    Engine::InputActionSystem::onActionStarted.Add(
        [&](const InputActionCallbackContext& c) { started.push_back(c.action->name); });

    // The offsets have lengths of about 0.078, 0.089 and 0.086. The raw stick controls do report
    // such values, so it is the stock actions that have to ignore them.
    pad.QueueValue("leftStick", Vector2(0.06f, -0.05f));
    pad.QueueValue("rightStick", Vector2(-0.04f, 0.08f));
    joystick.QueueValue("stick", Vector2(0.07f, 0.05f));
    Frames(3);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(started.empty()) << started.front();

    // The counterpart to the drift: a push of 0.9 has to start something, or a set that ignored
    // sticks altogether would pass.
    pad.QueueValue("leftStick", Vector2(0.0f, 0.9f));
    Frame();
    EXPECT_FALSE(started.empty());
}

}  // namespace
