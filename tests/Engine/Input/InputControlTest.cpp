/*
 * Covers controls at the lowest level, as read and written on a Gamepad before actions are
 * involved. Sticks, their parts, the dpad and its buttons are different views of the same state,
 * so the tests write through one view and read through another. Queued input needs a Frame() to
 * arrive, whereas SetValue and SetVector2 show their effect at once. The rest checks press edges
 * between frames and lookup by name.
 */
#include "Engine/Input/InputControl.h"

#include <gtest/gtest.h>

#include "Engine/Input/DeviceTestFixture.h"
#include "Engine/Input/Gamepad.h"

namespace {

using namespace Engine;

class InputControl : public DeviceTestFixture {
protected:
    // The base set-up has to come first, as it prepares the devices to which the pad is then
    // added.
    void SetUp() override {
        DeviceTestFixture::SetUp();
        pad = &InputSystem::AddDevice<Gamepad>();
    }
    Gamepad* pad = nullptr;
};

TEST_F(InputControl, StickPartsReadTheRawVector) {
    struct Case {
        Vector2 stick;
        float up, down, left, right;
    };
    // Each side reads the part of its axis that points its way and is zero otherwise. For (-0.6,
    // 0.8) up is 0.8, left is 0.6, down and right are 0, and the stick itself reads its length, 1.
    const Case cases[] = {
        {{0.0f, 1.0f}, 1, 0, 0, 0},
        {{0.0f, -0.3f}, 0, 0.3f, 0, 0},
        {{-0.6f, 0.8f}, 0.8f, 0, 0.6f, 0},
        {{0.05f, 0.0f}, 0, 0, 0, 0.05f},  // no dead zone at this level
        {{0.0f, 0.0f}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        pad->QueueValue("leftStick", c.stick);
        Frame();
        const Engine::InputControl& stick = pad->leftStick;
        EXPECT_EQ(stick.ReadVector2(), c.stick);
        EXPECT_FLOAT_EQ(stick.ReadValue(), c.stick.magnitude());
        EXPECT_FLOAT_EQ(stick.TryGetChildControl("x")->ReadValue(), c.stick.x);
        EXPECT_FLOAT_EQ(stick.TryGetChildControl("y")->ReadValue(), c.stick.y);
        EXPECT_FLOAT_EQ(stick.TryGetChildControl("up")->ReadValue(), c.up);
        EXPECT_FLOAT_EQ(stick.TryGetChildControl("down")->ReadValue(), c.down);
        EXPECT_FLOAT_EQ(stick.TryGetChildControl("left")->ReadValue(), c.left);
        EXPECT_FLOAT_EQ(stick.TryGetChildControl("right")->ReadValue(), c.right);
    }
}

TEST_F(InputControl, PartsWriteTheirSideOfTheStick) {
    Engine::InputControl& stick = pad->rightStick;
    // Sides are written as positive amounts and stored with the sign of their direction: left 1
    // makes x -1, and up 0.5 makes y 0.5.
    stick.TryGetChildControl("left")->SetValue(1.0f);
    stick.TryGetChildControl("up")->SetValue(0.5f);
    EXPECT_EQ(stick.ReadVector2(), Vector2(-1.0f, 0.5f));
    // Releasing a side the stick does not point to leaves the axis alone.
    stick.TryGetChildControl("right")->SetValue(0.0f);
    EXPECT_EQ(stick.ReadVector2(), Vector2(-1.0f, 0.5f));
    stick.TryGetChildControl("left")->SetValue(0.0f);
    // The axis control writes a signed value, replacing the 0.5 that "up" had left in y.
    stick.TryGetChildControl("y")->SetValue(-0.25f);
    EXPECT_EQ(stick.ReadVector2(), Vector2(0.0f, -0.25f));
}

TEST_F(InputControl, DpadIsItsFourButtons) {
    pad->QueueButton(GamepadButton::DpadUp, true);
    pad->QueueButton(GamepadButton::DpadLeft, true);
    Frame();
    // Unlike the composite's diagonal this vector is not normalised, so both parts keep their full
    // size.
    EXPECT_EQ(pad->dpad.ReadVector2(), Vector2(-1.0f, 1.0f));
    EXPECT_FLOAT_EQ(pad->dpad.TryGetChildControl("x")->ReadValue(), -1.0f);
    // Up and down together cancel in the vector and stay pressed as buttons.
    pad->QueueButton(GamepadButton::DpadDown, true);
    Frame();
    EXPECT_EQ(pad->dpad.ReadVector2(), Vector2(-1.0f, 0.0f));
    EXPECT_TRUE((*pad)[GamepadButton::DpadUp].isPressed());
    EXPECT_TRUE((*pad)[GamepadButton::DpadDown].isPressed());

    // Writing the vector sets the buttons behind it: up, held until now, is released and right is
    // pressed.
    pad->dpad.SetVector2(Vector2(1.0f, 0.0f));
    EXPECT_FALSE((*pad)[GamepadButton::DpadUp].isPressed());
    EXPECT_TRUE((*pad)[GamepadButton::DpadRight].isPressed());
}

TEST_F(InputControl, PressedFromThePressPointWithEdgesAgainstThePreviousFrame) {
    Engine::InputControl& trigger = pad->leftTrigger;
    struct Step {
        float value;
        bool pressed, down, up;
    };
    // The press point lies above 0.3 and no higher than 0.5. Each edge lasts one frame: 0.5 gives
    // the press, 0.9 is merely held, the first 0.2 gives the release and the second gives nothing.
    const Step steps[] = {
        {0.3f, false, false, false},
        {0.5f, true, true, false},
        {0.9f, true, false, false},
        {0.2f, false, false, true},
        {0.2f, false, false, false},
    };
    for (const Step& s : steps) {
        pad->QueueValue("leftTrigger", s.value);
        Frame();
        EXPECT_EQ(trigger.isPressed(), s.pressed) << s.value;
        EXPECT_EQ(trigger.wasPressedThisFrame(), s.down) << s.value;
        EXPECT_EQ(trigger.wasReleasedThisFrame(), s.up) << s.value;
    }
    // The last two steps both set 0.2, so the current and previous frames agree.
    EXPECT_FALSE(trigger.changedThisFrame());
    EXPECT_FLOAT_EQ(trigger.ReadValueFromPreviousFrame(), 0.2f);
}

TEST_F(InputControl, PathsAndLookupsIgnoreCase) {
    // A slash descends into child controls. The lookup ignores case, but name() and path() return
    // the control's own spelling.
    Engine::InputControl* up = pad->TryGetChildControl("LEFTSTICK/Up");
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->name(), "up");
    EXPECT_EQ(up->parent(), &pad->leftStick);
    EXPECT_EQ(&up->device(), pad);
    EXPECT_EQ(up->path(), "/Gamepad/leftStick/up");
    EXPECT_EQ(pad->TryGetChildControl("leftStick/sideways"), nullptr);
    // An empty path finds nothing rather than the device itself.
    EXPECT_EQ(pad->TryGetChildControl(""), nullptr);
    EXPECT_TRUE(pad->buttonEast.HasUsage("cancel"));
    EXPECT_FALSE(pad->buttonEast.HasUsage("Submit"));
}

}  // namespace
