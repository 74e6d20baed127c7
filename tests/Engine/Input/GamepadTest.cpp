/*
 * Queues button and axis changes on a gamepad, runs a frame so the device takes them in, then
 * reads its controls back. Each test gets its own pad, added after the base fixture has reset the
 * device list, so nothing held in one test carries into the next. The haptics test runs no frames:
 * motor output answers each call at once.
 */
#include "Engine/Input/Gamepad.h"

#include <gtest/gtest.h>

#include "Engine/Input/DeviceTestFixture.h"

namespace {

using namespace Engine;

// Hides the engine class of the same name inside this namespace, which is why the device type is
// written Engine::Gamepad.
class Gamepad : public DeviceTestFixture {
protected:
    void SetUp() override {
        DeviceTestFixture::SetUp();
        pad = &InputSystem::AddDevice<Engine::Gamepad>();
    }
    Engine::Gamepad* pad = nullptr;
};

TEST_F(Gamepad, EveryButtonOfTheEnumerationHasItsControl) {
    struct Case {
        GamepadButton button;
        const char* path;
    };
    const Case cases[] = {
        {GamepadButton::DpadUp, "dpad/up"}, {GamepadButton::DpadDown, "dpad/down"},
        {GamepadButton::DpadLeft, "dpad/left"}, {GamepadButton::DpadRight, "dpad/right"},
        {GamepadButton::North, "buttonNorth"}, {GamepadButton::East, "buttonEast"},
        {GamepadButton::South, "buttonSouth"}, {GamepadButton::West, "buttonWest"},
        {GamepadButton::LeftStick, "leftStickPress"}, {GamepadButton::RightStick, "rightStickPress"},
        {GamepadButton::LeftShoulder, "leftShoulder"}, {GamepadButton::RightShoulder, "rightShoulder"},
        {GamepadButton::Start, "start"}, {GamepadButton::Select, "select"},
        {GamepadButton::LeftTrigger, "leftTrigger"}, {GamepadButton::RightTrigger, "rightTrigger"},
    };
    // An enumerator added without a row here fails the test before the loop starts.
    ASSERT_EQ(std::size(cases), EnumTraits<GamepadButton>::entries.size());
    for (const Case& c : cases) {
        // Compares addresses: the enum index and the path must lead to the same control object,
        // not merely to equal ones.
        EXPECT_EQ(&(*pad)[c.button], pad->TryGetChildControl(c.path)) << c.path;
        pad->QueueButton(c.button, true);
        Frame();
        EXPECT_TRUE((*pad)[c.button].wasPressedThisFrame()) << c.path;
        pad->QueueButton(c.button, false);
        Frame();
    }
}

TEST_F(Gamepad, AxesArriveRawOnSticksAndTriggers) {
    pad->QueueAxis(GamepadAxis::LeftStickX, 0.1f);
    pad->QueueAxis(GamepadAxis::LeftStickY, -0.05f);
    pad->QueueAxis(GamepadAxis::RightStickY, 1.0f);
    pad->QueueAxis(GamepadAxis::RightTrigger, 0.4f);
    Frame();
    // Exact values this close to zero show that no deadzone was applied on the way in.
    EXPECT_EQ(pad->leftStick.ReadVector2(), Vector2(0.1f, -0.05f));
    EXPECT_EQ(pad->rightStick.ReadVector2(), Vector2(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(pad->rightTrigger.ReadValue(), 0.4f);
    // A pull of 0.4 reads as a value yet stays short of a press.
    EXPECT_FALSE(pad->rightTrigger.isPressed());
}

TEST_F(Gamepad, HapticsPauseKeepsTheSpeedsForTheResume) {
    pad->SetMotorSpeeds(0.25f, 1.5f);
    EXPECT_EQ(pad->motorOutput(), Vector2(0.25f, 1.0f)) << "speeds are clamped to 0..1";
    pad->PauseHaptics();
    EXPECT_EQ(pad->motorOutput(), Vector2(0, 0));
    // Speeds set during a pause are stored, so the resume below gives 0.5 and not the earlier
    // 0.25.
    pad->SetMotorSpeeds(0.5f, 0.5f);
    EXPECT_EQ(pad->motorOutput(), Vector2(0, 0)) << "still paused";
    pad->ResumeHaptics();
    EXPECT_EQ(pad->motorOutput(), Vector2(0.5f, 0.5f));
    pad->PauseHaptics();
    pad->ResetHaptics();
    // With the pause lifted, the zero output that follows can only come from cleared speeds.
    EXPECT_FALSE(pad->hapticsPaused());
    EXPECT_EQ(pad->motorOutput(), Vector2(0, 0));
}

}  // namespace
