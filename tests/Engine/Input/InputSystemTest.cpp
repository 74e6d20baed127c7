/*
 * Checks the device registry: which devices exist from the start, how names, ids and the current
 * gamepad follow as pads come and go, what a reset leaves, and that control paths resolve. The
 * fixture subscribes to device changes and records each as text, so tests can compare the whole
 * sequence of notices. Devices belong to the registry, and a reference to one must not be used
 * after its removal.
 */
#include "Engine/Input/InputSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/DeviceTestFixture.h"
#include "Engine/Input/Gamepad.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Input/Touchscreen.h"

namespace {

using namespace Engine;

// Adds a recorder of device changes to the device fixture. It shares its name with the engine's
// class, which is therefore written with its namespace here.
class InputSystem : public DeviceTestFixture {
protected:
    void SetUp() override {
        DeviceTestFixture::SetUp();
        // Subscribing after the base set-up keeps the standard devices out of the notices, so a
        // test's list starts with its own first change.
        token = Engine::InputSystem::onDeviceChange.Add([this](InputDevice& device, InputDeviceChange change) {
            notices.push_back(std::string(EnumName(change)) + " " + device.name());
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to go before the fixture does. Removing it
        // first also leaves out changes made by the base tear-down.
        Engine::InputSystem::onDeviceChange.Remove(token);
        DeviceTestFixture::TearDown();
    }

    EventToken token = 0;
    // One entry per change, in order, as the change and the device name: "Added Gamepad1".
    std::vector<std::string> notices;
};

TEST_F(InputSystem, KeyboardMouseAndTouchscreenAreAlwaysThere) {
    const auto& devices = Engine::InputSystem::devices();
    // Later lines index the list, so a wrong size has to stop the test here.
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(devices[0], Keyboard::current());
    EXPECT_EQ(devices[1], Mouse::current());
    EXPECT_EQ(devices[2], Touchscreen::current());
    EXPECT_EQ(Gamepad::current(), nullptr);
    // The name is looked up without regard to case.
    EXPECT_EQ(Engine::InputSystem::GetDevice("touchscreen"), Touchscreen::current());
}

TEST_F(InputSystem, GamepadsPluggedInAndOutAreAnnouncedAndCurrentFollows) {
    Gamepad& first = Engine::InputSystem::AddDevice<Gamepad>();
    Gamepad& second = Engine::InputSystem::AddDevice<Gamepad>();
    EXPECT_EQ(first.name(), "Gamepad");
    // The first pad takes the plain name, and the second gets a number since that name is in use.
    EXPECT_EQ(second.name(), "Gamepad1");
    EXPECT_NE(first.deviceId(), second.deviceId());
    EXPECT_EQ(Gamepad::current(), &second) << "the newest pad is current";

    // Input makes a pad current when a frame applies it, even though the other pad was added
    // later.
    first.QueueButton(GamepadButton::Start, true);
    Frame();
    EXPECT_EQ(Gamepad::current(), &first) << "the pad used last is current";

    // Copied now because the reference dangles once the device is removed.
    const int firstId = first.deviceId();
    bool aliveInNotice = false;
    const EventToken check = Engine::InputSystem::onDeviceChange.Add([&](InputDevice& device, InputDeviceChange change) {
        // During the notice the device can still be read, but it no longer counts as added.
        if (change == InputDeviceChange::Removed) aliveInNotice = device.deviceId() == firstId && !device.added();
    });
    Engine::InputSystem::RemoveDevice(first);
    // This handler holds references to locals of the test, so it is removed as soon as it has
    // served.
    Engine::InputSystem::onDeviceChange.Remove(check);
    EXPECT_TRUE(aliveInNotice) << "the notice comes before the device is destroyed";
    // With the current pad gone, the remaining one takes its place.
    EXPECT_EQ(Gamepad::current(), &second);
    EXPECT_EQ(Engine::InputSystem::GetDeviceById(firstId), nullptr);
    EXPECT_EQ(Gamepad::all(), std::vector<Gamepad*>{&second});

    // "Gamepad1" is still in use, but the plain name became free with the first pad.
    Gamepad& third = Engine::InputSystem::AddDevice<Gamepad>();
    EXPECT_EQ(third.name(), "Gamepad") << "a free name is taken again";
    EXPECT_EQ(notices, (std::vector<std::string>{"Added Gamepad", "Added Gamepad1", "Removed Gamepad", "Added Gamepad"}));
}

TEST_F(InputSystem, ResetLeavesOnlyTheStandardDevices) {
    Engine::InputSystem::AddDevice<Gamepad>();
    // Left pending so that the last check can show that the reset drops it.
    Engine::InputSystem::RequestPointerWarp(Vector2(1, 2));
    // Forgets the notice for the pad just added, leaving those of the reset.
    notices.clear();
    Engine::InputSystem::Reset();
    // Devices go in the reverse of the order they were added, then the standard ones come back in
    // their usual order. The subscription survives the reset, or the list would be empty.
    EXPECT_EQ(notices, (std::vector<std::string>{"Removed Gamepad", "Removed Touchscreen", "Removed Mouse", "Removed Keyboard",
                                                 "Added Keyboard", "Added Mouse", "Added Touchscreen"}));
    EXPECT_EQ(Gamepad::current(), nullptr);
    EXPECT_FALSE(Engine::InputSystem::TakePointerWarp().has_value());
}

// Every control path the game's action sets bind to a named control finds it on the devices.
TEST_F(InputSystem, TheGamesControlPathsResolve) {
    Engine::InputSystem::AddDevice<Gamepad>();
    Engine::InputSystem::AddDevice<Joystick>();
    // Stick and dpad directions count as buttons too. "<Touchscreen>/Press" is spelled with a
    // capital and still has to be found.
    const char* buttons[] = {
        "<Keyboard>/escape", "<Keyboard>/enter", "<Keyboard>/space", "<Keyboard>/tab", "<Keyboard>/f1",
        "<Keyboard>/upArrow", "<Keyboard>/downArrow", "<Keyboard>/leftArrow", "<Keyboard>/rightArrow",
        "<Keyboard>/a", "<Keyboard>/b", "<Keyboard>/c", "<Keyboard>/d", "<Keyboard>/e", "<Keyboard>/f", "<Keyboard>/g",
        "<Keyboard>/h", "<Keyboard>/i", "<Keyboard>/j", "<Keyboard>/k", "<Keyboard>/l", "<Keyboard>/m", "<Keyboard>/n",
        "<Keyboard>/p", "<Keyboard>/q", "<Keyboard>/r", "<Keyboard>/s", "<Keyboard>/t", "<Keyboard>/u", "<Keyboard>/v",
        "<Keyboard>/w", "<Keyboard>/x", "<Keyboard>/y", "<Keyboard>/z",
        "<Keyboard>/1", "<Keyboard>/2", "<Keyboard>/3", "<Keyboard>/4", "<Keyboard>/5", "<Keyboard>/6",
        "<Gamepad>/buttonSouth", "<Gamepad>/buttonEast", "<Gamepad>/buttonWest", "<Gamepad>/buttonNorth",
        "<Gamepad>/start", "<Gamepad>/select", "<Gamepad>/rightStickPress", "<Gamepad>/leftShoulder",
        "<Gamepad>/rightShoulder", "<Gamepad>/leftTrigger", "<Gamepad>/rightTrigger",
        "<Gamepad>/dpad/up", "<Gamepad>/dpad/down", "<Gamepad>/dpad/left", "<Gamepad>/dpad/right",
        "<Gamepad>/leftStick/up", "<Gamepad>/leftStick/down", "<Gamepad>/leftStick/left", "<Gamepad>/leftStick/right",
        "<Gamepad>/rightStick/up", "<Gamepad>/rightStick/down", "<Gamepad>/rightStick/left", "<Gamepad>/rightStick/right",
        "<Joystick>/stick/up", "<Joystick>/stick/down", "<Joystick>/stick/left", "<Joystick>/stick/right",
        "<Mouse>/leftButton", "<Mouse>/rightButton", "<Mouse>/middleButton",
        "<Touchscreen>/primaryTouch/tap", "<Touchscreen>/touch1/press", "<Touchscreen>/Press",
    };
    const char* vectors[] = {
        "<Gamepad>/leftStick", "<Gamepad>/rightStick", "<Mouse>/scroll", "<Mouse>/position",
        "<Touchscreen>/touch0/position", "<Touchscreen>/touch1/position",
    };
    // Splits a path into device and control. For "<Keyboard>/a" the bracket closes at index 9, so
    // the device is the 8 characters from index 1 and the control starts at index 11. The path
    // must contain a closing bracket followed by a slash. An unknown device gives null.
    auto resolve = [](std::string path) -> InputControl* {
        const std::size_t close = path.find('>');
        InputDevice* device = Engine::InputSystem::GetDevice(path.substr(1, close - 1));
        return device ? device->TryGetChildControl(path.substr(close + 2)) : nullptr;
    };
    for (const char* path : buttons) {
        InputControl* control = resolve(path);
        // Stops the test on a path that does not resolve, before the control is dereferenced.
        ASSERT_NE(control, nullptr) << path;
        EXPECT_EQ(control->type(), InputControlType::Button) << path;
    }
    for (const char* path : vectors) {
        InputControl* control = resolve(path);
        ASSERT_NE(control, nullptr) << path;
        EXPECT_EQ(control->type(), InputControlType::Vector2) << path;
    }
    // The usages "*/{Submit}", "*/{Cancel}" and "*/{Back}" stand for.
    EXPECT_TRUE(resolve("<Keyboard>/enter")->HasUsage("Submit"));
    EXPECT_TRUE(resolve("<Keyboard>/escape")->HasUsage("Cancel"));
    EXPECT_TRUE(resolve("<Keyboard>/escape")->HasUsage("Back"));
    EXPECT_TRUE(resolve("<Gamepad>/buttonSouth")->HasUsage("Submit"));
    EXPECT_TRUE(resolve("<Gamepad>/buttonEast")->HasUsage("Cancel"));
    EXPECT_TRUE(resolve("<Gamepad>/buttonEast")->HasUsage("Back"));
}

}  // namespace
