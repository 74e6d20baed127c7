/*
 * Checks how the touchscreen device lays legacy touches out on its slots, which of them is
 * primary, and when a touch counts as a tap. Tests queue touches by finger id, run frames and read
 * the slots. A finger takes the slot with its own number if that is free, otherwise the lowest
 * free one, and keeps it until it is lifted. The primary touch is a finger that came down with no
 * other on the screen.
 */
#include "Engine/Input/Touchscreen.h"

#include <gtest/gtest.h>

#include "Engine/Input/DeviceTestFixture.h"

namespace {

using namespace Engine;

using Touchscreen = DeviceTestFixture;
using P = InputTouchPhase;

TEST_F(Touchscreen, ATouchGoesThroughItsPhasesOnItsSlot) {
    Engine::Touchscreen& screen = *Engine::Touchscreen::current();
    TouchControl& slot = *screen.touches()[2];
    struct Step {
        TouchPhase queued;
        Vector2 at;
        P phase;
        bool pressed;
    };
    // The position is where the touch should be after the step. The last step runs a frame after
    // the end, when the slot is empty again.
    const Step steps[] = {
        {TouchPhase::Began, {10, 10}, P::Began, true},
        {TouchPhase::Moved, {20, 10}, P::Moved, true},
        {TouchPhase::Stationary, {20, 10}, P::Stationary, true},  // nothing queued
        {TouchPhase::Ended, {25, 10}, P::Ended, false},
        {TouchPhase::Stationary, {0, 0}, P::None, false},
    };
    for (const Step& s : steps) {
        // Stationary marks a step in which nothing is queued; the device has to work that phase
        // out itself.
        if (s.queued != TouchPhase::Stationary) Input::QueueTouch(2, s.queued, s.at);
        Frame();
        EXPECT_EQ(slot.phase(), s.phase) << EnumName(s.phase);
        EXPECT_EQ(slot.press.isPressed(), s.pressed) << EnumName(s.phase);
        // An empty slot's position is left unchecked.
        if (s.phase != P::None) {
            EXPECT_EQ(slot.position.ReadVector2(), s.at) << EnumName(s.phase);
        }
    }
    // Finger 2 used slot 2, so slot 0 stays untouched.
    EXPECT_EQ(screen.touches()[0]->phase(), P::None);
}

TEST_F(Touchscreen, FingersKeepTheirSlotAndTheFirstOneIsPrimary) {
    Engine::Touchscreen& screen = *Engine::Touchscreen::current();
    Input::QueueTouch(12, TouchPhase::Began, Vector2(1, 1));  // no slot of its own: the lowest free one
    Frame();
    Input::QueueTouch(0, TouchPhase::Began, Vector2(2, 2));  // slot 0 is taken: the next free one
    Frame();
    // Slots do not tell the finger: here finger 12 sits in slot 0 and finger 0 in slot 1. Ids read
    // back as floats.
    EXPECT_EQ(screen.touches()[0]->touchId.ReadValue(), 12.0f);
    EXPECT_EQ(screen.touches()[1]->touchId.ReadValue(), 0.0f);
    EXPECT_EQ(screen.primaryTouch.touchId.ReadValue(), 12.0f);
    EXPECT_EQ(screen.position.ReadVector2(), Vector2(1, 1));

    Input::QueueTouch(12, TouchPhase::Canceled, Vector2(1, 1));
    Frame();
    EXPECT_EQ(screen.primaryTouch.phase(), P::Canceled);
    Frame();
    EXPECT_EQ(screen.primaryTouch.phase(), P::None) << "the other finger was down first: it does not become primary";
    EXPECT_FALSE(screen.press.isPressed());
    EXPECT_EQ(screen.touches()[1]->phase(), P::Stationary);

    Input::QueueTouch(0, TouchPhase::Ended, Vector2(2, 2));
    Frame();
    // One frame shows the end and the next clears the slot. With no finger left, the next touch
    // can become primary.
    Frame();
    Input::QueueTouch(5, TouchPhase::Began, Vector2(3, 3));
    Frame();
    EXPECT_EQ(screen.primaryTouch.touchId.ReadValue(), 5.0f);
    // Slot 5 is free, so finger 5 takes its own slot and not the lowest free one.
    EXPECT_EQ(screen.touches()[5]->phase(), P::Began);
    EXPECT_TRUE(screen.press.wasPressedThisFrame());
}

TEST_F(Touchscreen, AQuickShortTouchTapsForOneFrame) {
    Engine::Touchscreen& screen = *Engine::Touchscreen::current();
    struct Case {
        int framesHeld;
        Vector2 end;
        TouchPhase how;
        bool taps;
    };
    // The first case ends 4 units from its start and still taps, while 30 units is too far. A
    // canceled touch does not tap, however short and still it was.
    const Case cases[] = {
        {2, {104, 100}, TouchPhase::Ended, true},
        {30, {100, 100}, TouchPhase::Ended, false},     // held too long
        {2, {130, 100}, TouchPhase::Ended, false},      // moved too far
        {2, {100, 100}, TouchPhase::Canceled, false},
    };
    for (const Case& c : cases) {
        Input::QueueTouch(0, TouchPhase::Began, Vector2(100, 100));
        // Counts the frame in which the touch begins.
        Frames(c.framesHeld);
        Input::QueueTouch(0, c.how, c.end);
        Frame();
        EXPECT_EQ(screen.primaryTouch.tap.isPressed(), c.taps) << c.framesHeld << " frames to " << c.end.x;
        Frame();
        // The tap reads as pressed for a single frame.
        EXPECT_FALSE(screen.primaryTouch.tap.isPressed());
        // Lets enough time pass that the next case's touch is not taken for a second tap.
        Frames(30);  // no double tap
    }
}

}  // namespace
