/*
 * Exercises the parts of the action system that are shared by every action: the static started
 * notice, the resolving of bindings as devices come and go, and Reset. Tests build actions in the
 * fixture's asset, queue raw input and call Frame(), and only then read phases or recorded calls.
 * Listeners have to be added before the Frame() that handles the press they are meant to hear.
 */
#include "Engine/Input/InputActionSystem.h"

#include <gtest/gtest.h>

#include "Engine/Input/InputActionMap.h"
#include "Engine/Input/InputActionTestFixture.h"
#include "Engine/Input/Keyboard.h"

namespace {

using namespace Engine;
using Phase = InputActionPhase;

// Hides the engine class of the same name inside this namespace, which is why the tests spell out
// Engine::InputActionSystem.
class InputActionSystem : public InputActionTestFixture {};

TEST_F(InputActionSystem, StartedNoticeCarriesTheControlAndDeviceBeforeTheActionsCallbacks) {
    Gamepad& pad = AddPad();
    Engine::InputAction& action = MakeAction(InputActionType::Button, {"<Keyboard>/space", "<Gamepad>/buttonSouth"});
    std::vector<std::string> order;
    Engine::InputActionSystem::onActionStarted.Add([&](const InputActionCallbackContext& c) {
        order.push_back("notice " + c.device()->layout() + " " + c.control->name());
        EXPECT_EQ(c.action, &action);
    });
    action.started.Add([&](const InputActionCallbackContext&) { order.push_back("started"); });

    // Space is let go before the pad button goes down, so the action is back at rest and starts a
    // second time, now with the gamepad as its source.
    Key(KeyCode::Space, true);
    Frame();
    Key(KeyCode::Space, false);
    Frame();
    pad.QueueButton(GamepadButton::South, true);
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"notice Keyboard space", "started", "notice Gamepad buttonSouth", "started"}));
}

TEST_F(InputActionSystem, NoticeComesOnlyFromEnabledActionsAndNotFromPassThrough) {
    Engine::InputAction& button = MakeAction(InputActionType::Button, {"<Keyboard>/space"});
    // MakeAction has already created the "Test" map, so it has to run before this lookup.
    Engine::InputAction& pass = asset->FindActionMap("Test")->AddAction("pass", InputActionType::PassThrough);
    InputBinding binding;
    binding.path = "<Mouse>/leftButton";
    binding.action = "pass";
    asset->FindActionMap("Test")->AddBinding(binding);
    pass.Enable();
    button.Disable();
    int notices = 0;
    Engine::InputActionSystem::onActionStarted.Add([&](const InputActionCallbackContext&) { ++notices; });
    Key(KeyCode::Space, true);
    Input::QueueMouseButton(0, true);
    Frame();
    EXPECT_EQ(notices, 0);
    // Shows that the click did reach the pass-through action, so the count of zero is not due to
    // input that never arrived.
    EXPECT_EQ(pass.phase(), Phase::Performed);
}

TEST_F(InputActionSystem, BindingsFollowDevicesComingAndGoing) {
    Engine::InputAction& action = MakeAction(InputActionType::Button, {"<Gamepad>/buttonNorth"});
    EXPECT_TRUE(action.controls().empty());
    Gamepad& pad = AddPad();
    ASSERT_EQ(action.controls().size(), 1u);
    pad.QueueButton(GamepadButton::North, true);
    Frame();
    EXPECT_EQ(action.phase(), Phase::Performed);

    // A pad removed mid-press: no control is left to read, so the action comes back to rest.
    InputSystem::RemoveDevice(pad);
    // The control list and active control change as soon as the device is removed, while the phase
    // returns to Waiting with the next frame.
    EXPECT_TRUE(action.controls().empty());
    EXPECT_EQ(action.activeControl(), nullptr);
    Frame();
    EXPECT_EQ(action.phase(), Phase::Waiting);

    Gamepad& second = AddPad();
    second.QueueButton(GamepadButton::North, true);
    Frame();
    EXPECT_EQ(action.phase(), Phase::Performed);
    EXPECT_EQ(&action.activeControl()->device(), &second);
}

TEST_F(InputActionSystem, ResetDisablesEveryActionSilently) {
    Engine::InputAction& action = MakeAction(InputActionType::Button, {"<Keyboard>/space"});
    Recorder rec;
    rec.Attach(action);
    Key(KeyCode::Space, true);
    Frame();
    // Drops the calls made by the press, so whatever is recorded afterwards comes from Reset.
    // Disabling a pressed action on its own would report Canceled.
    rec.Clear();
    Engine::InputActionSystem::Reset();
    EXPECT_FALSE(action.enabled());
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_TRUE(Engine::InputActionSystem::onActionStarted.empty());
}

}  // namespace
