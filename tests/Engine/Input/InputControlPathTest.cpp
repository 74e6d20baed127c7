/*
 * Tests the text paths that bindings use to name controls. Find resolves a path against every
 * device, and tables of cases compare the outcome with full control paths. Separate tests cover
 * the two rules underneath: which layouts count as kinds of another, and how a wildcard matches a
 * name.
 */
#include "Engine/Input/InputControlPath.h"

#include <gtest/gtest.h>

#include "Engine/Input/DeviceTestFixture.h"
#include "Engine/Input/Gamepad.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Input/Touchscreen.h"

namespace {

using namespace Engine;

class InputControlPath : public DeviceTestFixture {
protected:
    /// "device/control" names of every control `path` finds on every device.
    static std::vector<std::string> Find(const std::string& path) {
        // Results follow the order of InputSystem::devices() and then the order within a device,
        // and the expected lists depend on that order.
        std::vector<std::string> found;
        for (InputDevice* device : InputSystem::devices())
            for (InputControl* control : Engine::InputControlPath::TryFindControls(*device, path)) {
                // Searching and matching are two ways to answer the same question, so each control
                // found by the search must also match the path when asked alone.
                EXPECT_TRUE(Engine::InputControlPath::Matches(path, *control)) << path;
                found.push_back(control->path());
            }
        return found;
    }
};

TEST_F(InputControlPath, PathsFindTheirControls) {
    InputSystem::AddDevice<Gamepad>();
    InputSystem::AddDevice<Joystick>();
    struct Case {
        const char* path;
        std::vector<std::string> expected;
    };
    // Angle brackets select by layout, braces by usage, and a bare first part by device name. A
    // usage can find controls on several devices, with the keyboard's listed ahead of the pad
    // added above. The last four rows find nothing: an unknown control, a more specific layout
    // than the plain pad has, a device that is not present, and a path that names a device but no
    // control.
    const Case cases[] = {
        {"<Keyboard>/space", {"/Keyboard/space"}},
        {"<keyboard>/UPARROW", {"/Keyboard/upArrow"}},
        {"<Gamepad>/leftStick/up", {"/Gamepad/leftStick/up"}},
        {"<Gamepad>/dpad/left", {"/Gamepad/dpad/left"}},
        {"<Joystick>/stick/down", {"/Joystick/stick/down"}},
        {"<Touchscreen>/Press", {"/Touchscreen/press"}},
        {"<Touchscreen>/primaryTouch/tap", {"/Touchscreen/primaryTouch/tap"}},
        {"*/{Submit}", {"/Keyboard/enter", "/Gamepad/buttonSouth"}},
        {"*/{Cancel}", {"/Keyboard/escape", "/Gamepad/buttonEast"}},
        {"*/{Back}", {"/Keyboard/escape", "/Gamepad/buttonEast"}},
        {"<Mouse>/rightButton", {"/Mouse/rightButton"}},
        {"/Gamepad/start", {"/Gamepad/start"}},
        {"<Gamepad>/noSuchButton", {}},
        {"<XInputController>/buttonEast", {}},
        {"<Pen>/tip", {}},
        {"<Gamepad>", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Find(c.path), c.expected) << c.path;

    std::vector<std::string> touches = Find("<Touchscreen>/touch*/position");
    // Ten numbered touches match; primaryTouch does not, because the pattern has to match from the
    // start of the name. The check ends the test on failure, since front() needs an element.
    ASSERT_EQ(touches.size(), 10u);
    EXPECT_EQ(touches.front(), "/Touchscreen/touch0/position");
}

TEST_F(InputControlPath, SpecificPadLayoutsAreKindsOfGamepad) {
    EXPECT_TRUE(Engine::InputControlPath::IsLayoutA("DualShockGamepad", "Gamepad"));
    EXPECT_TRUE(Engine::InputControlPath::IsLayoutA("xinputcontroller", "GAMEPAD"));
    EXPECT_TRUE(Engine::InputControlPath::IsLayoutA("SwitchProControllerHID", "SwitchProControllerHID"));
    // The relation runs one way: an XInputController is a Gamepad, but a plain Gamepad is not an
    // XInputController.
    EXPECT_FALSE(Engine::InputControlPath::IsLayoutA("Gamepad", "XInputController"));
    EXPECT_FALSE(Engine::InputControlPath::IsLayoutA("Joystick", "Gamepad"));
    EXPECT_EQ(Engine::InputControlPath::TryGetDeviceLayout("<Gamepad>/start"), "Gamepad");
    // A path that starts with a wildcard device names no layout, so the answer is empty.
    EXPECT_EQ(Engine::InputControlPath::TryGetDeviceLayout("*/{Submit}"), "");
}

TEST_F(InputControlPath, WildcardMatchesAnyRunIgnoringCase) {
    struct Case {
        const char* pattern;
        const char* text;
        bool expected;
    };
    // A star may stand for nothing, as in "TOUCH*" against "touch". In "t*h*3" the first star
    // takes "ouc" and the second takes nothing. The pattern must cover the whole text, so "a" does
    // not match "ab".
    const Case cases[] = {
        {"touch*", "touch3", true}, {"TOUCH*", "touch", true},   {"*Stick", "leftStick", true},
        {"t*h*3", "touch3", true},  {"touch*", "primaryTouch", false}, {"a", "ab", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::InputControlPath::MatchesWildcard(c.pattern, c.text), c.expected) << c.pattern << " " << c.text;
}

}  // namespace
