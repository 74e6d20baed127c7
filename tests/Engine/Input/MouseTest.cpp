/*
 * Checks that the mouse device follows the legacy pointer, buttons and scroll, and how it handles
 * a warp of the cursor. A warp is readable on the device at once, is handed out a single time for
 * the window driver, and reaches the legacy state through a later frame. Until then the device
 * keeps showing the warped position.
 */
#include "Engine/Input/Mouse.h"

#include <gtest/gtest.h>

#include "Engine/Input/DeviceTestFixture.h"

namespace {

using namespace Engine;

using Mouse = DeviceTestFixture;

TEST_F(Mouse, ButtonsPositionDeltaAndScrollMirrorTheLegacyState) {
    Engine::Mouse& mouse = *Engine::Mouse::current();
    // Sets a known starting point, so the next move gives a delta of (130 - 100, 10 - 50) = (30,
    // -40).
    Input::QueueMouseMove(Vector2(100, 50));
    Frame();
    Input::QueueMouseMove(Vector2(130, 10));
    Input::QueueScroll(Vector2(0, 2));
    mouse.QueueValue("rightButton", 1.0f);
    Frame();
    EXPECT_EQ(mouse.position.ReadVector2(), Vector2(130, 10));
    EXPECT_EQ(mouse.delta.ReadVector2(), Vector2(30, -40));
    EXPECT_EQ(mouse.scroll.ReadVector2(), Vector2(0, 2));
    EXPECT_TRUE(mouse.rightButton.wasPressedThisFrame());
    EXPECT_FALSE(mouse.leftButton.isPressed());
    // Without new input the delta and scroll fall to zero, while the button stays held.
    Frame();
    EXPECT_EQ(mouse.delta.ReadVector2(), Vector2(0, 0));
    EXPECT_EQ(mouse.scroll.ReadVector2(), Vector2(0, 0));
    EXPECT_TRUE(mouse.rightButton.isPressed());

    // A click within one frame still shows for that frame.
    mouse.QueueValue("middleButton", 1.0f);
    mouse.QueueValue("middleButton", 0.0f);
    Frame();
    EXPECT_TRUE(mouse.middleButton.wasPressedThisFrame());
    Frame();
    EXPECT_TRUE(mouse.middleButton.wasReleasedThisFrame());
}

TEST_F(Mouse, WarpIsReadAtOnceAndTheLegacyStateFollows) {
    Engine::Mouse& mouse = *Engine::Mouse::current();
    Input::QueueMouseMove(Vector2(10, 10));
    Frame();
    mouse.WarpCursorPosition(Vector2(300, 200));
    EXPECT_EQ(mouse.position.ReadVector2(), Vector2(300, 200)) << "the next read returns the warp";
    EXPECT_EQ(InputSystem::TakePointerWarp(), std::optional<Vector2>(Vector2(300, 200))) << "for the window driver";
    EXPECT_FALSE(InputSystem::TakePointerWarp().has_value()) << "taken once";
    // The legacy position takes the warp in this frame, and the device must still agree with it
    // afterwards.
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector3(300, 200, 0));
    EXPECT_EQ(mouse.position.ReadVector2(), Vector2(300, 200));
    Input::QueueMouseMove(Vector2(305, 200));
    Frame();
    EXPECT_EQ(mouse.position.ReadVector2(), Vector2(305, 200)) << "real moves go on from there";
}

TEST_F(Mouse, WarpBehindAButtonChangeStandsUntilTheLegacyStateTakesIt) {
    Engine::Mouse& mouse = *Engine::Mouse::current();
    // The legacy state takes no move in the frame after a button changed in it.
    Input::QueueMouseButton(0, true);
    mouse.WarpCursorPosition(Vector2(40, 60));
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector3(0, 0, 0));
    // The device must not fall back to the old legacy position while the warp is waiting.
    EXPECT_EQ(mouse.position.ReadVector2(), Vector2(40, 60));
    Frame();
    EXPECT_EQ(mouse.position.ReadVector2(), Vector2(40, 60));
}

}  // namespace
