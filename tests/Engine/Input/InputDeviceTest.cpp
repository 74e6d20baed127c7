/*
 * Checks how values queued on a device by control path reach its controls as frames run. Buttons
 * step through their changes one per update, while an axis goes straight to the last value queued.
 * Paths that name no control, or one that cannot be fed, are refused when they are queued, with an
 * error in the log. The ordering test at the end reads the control tree and needs no frame.
 */
#include "Engine/Input/InputDevice.h"

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Input/DeviceTestFixture.h"
#include "Engine/Input/Gamepad.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Input/Touchscreen.h"
#include "Engine/Time/Time.h"

namespace {

using namespace Engine;

using InputDevice = DeviceTestFixture;

TEST_F(InputDevice, ButtonChangesOncePerUpdateAndKeepsTheOrder) {
    Gamepad& pad = InputSystem::AddDevice<Gamepad>();
    // Press, release and press again, with a stick move queued last.
    pad.QueueValue("buttonSouth", 1.0f);
    pad.QueueValue("buttonSouth", 0.0f);
    pad.QueueValue("buttonSouth", 1.0f);
    pad.QueueValue("leftStick", Vector2(0.5f, 0.0f));
    struct Expect {
        bool pressed;
        float stickX;
    };
    // Frame 1 takes the first press, frame 2 the release, and frame 3 the second press together
    // with the stick move, which had to wait behind the button changes. Frame 4 finds nothing
    // queued, so both values hold.
    const Expect frames[] = {{true, 0.0f}, {false, 0.0f}, {true, 0.5f}, {true, 0.5f}};
    for (const Expect& e : frames) {
        Frame();
        EXPECT_EQ(pad.buttonSouth.isPressed(), e.pressed) << "frame " << Time::frameCount;
        EXPECT_FLOAT_EQ(pad.leftStick.ReadVector2().x, e.stickX) << "frame " << Time::frameCount;
    }
}

TEST_F(InputDevice, AxesTakeTheLastValueQueued) {
    Joystick& stick = InputSystem::AddDevice<Joystick>();
    stick.QueueValue("stick/x", 0.2f);
    stick.QueueValue("stick/x", -0.7f);
    // Paths match without regard to case, and x and y are fed apart, so the stick ends at (-0.7,
    // 0.1).
    stick.QueueValue("STICK/Y", 0.1f);
    Frame();
    EXPECT_EQ(stick.stick.ReadVector2(), Vector2(-0.7f, 0.1f));
    EXPECT_EQ(stick.lastUpdateFrame(), Time::frameCount);
    Frame();
    EXPECT_EQ(stick.lastUpdateFrame(), Time::frameCount - 1) << "a frame without input changes nothing";
}

TEST_F(InputDevice, ControlsThatCannotBeFedAreRefusedWithAnErrorLine) {
    Gamepad& pad = InputSystem::AddDevice<Gamepad>();
    Mouse& mouse = *Mouse::current();
    Touchscreen& screen = *Touchscreen::current();
    struct Case {
        Engine::InputDevice* device;
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {&pad, "buttonCenter", "InputDevice Gamepad: no control 'buttonCenter'"},
        {&pad, "leftStick/up/x", "InputDevice Gamepad: no control 'leftStick/up/x'"},
        {&mouse, "delta", "InputDevice Mouse: control 'delta' cannot be fed"},
        {&screen, "touch0/press", "InputDevice Touchscreen: control 'touch0/press' cannot be fed"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case ties the count of one error to that path.
        Debug::ScopedCapture log;
        EXPECT_FALSE(c.device->QueueValue(c.path, 1.0f)) << c.path;
        EXPECT_EQ(log.Count(LogType::Error), 1u) << c.path;
        EXPECT_TRUE(log.Contains(LogType::Error, c.error)) << c.path;
    }
}

TEST_F(InputDevice, EveryControlIsListedBeforeItsParts) {
    Touchscreen& screen = *Touchscreen::current();
    const auto& all = screen.allControls();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i]->parent()) continue;
        const auto parent = std::find(all.begin(), all.end(), all[i]->parent());
        // A parent missing from the list would give find's end, whose index is the list size, so
        // this check fails for that as well as for a wrong order.
        EXPECT_LT(parent - all.begin(), static_cast<std::ptrdiff_t>(i)) << all[i]->path();
    }
    EXPECT_EQ(screen.children().front()->name(), "primaryTouch");
}

}  // namespace
