/*
 * Checks the legacy Input state: keys, mouse buttons, pointer, scroll, text and touches. Tests
 * queue events, run frames that apply them, and then read the state. Events are taken in the order
 * queued; one that cannot share a frame with an earlier one waits, and holds back everything
 * behind it. Edges, scroll, text and touch deltas last for one frame, while held keys and the
 * pointer position stay.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Input/InputTestFixture.h"

using namespace Engine;

namespace {

class InputTest : public InputTestFixture {};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
    Input::QueueKey(KeyCode::Space, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::anyKeyDown());
    // The second frame has no new event, so the edge is gone while the key still reads as held.
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::QueueKey(KeyCode::Space, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, PressAndReleaseInOneFrameAreBothSeen) {
    // A move queued ahead of the press can share its frame, unlike one queued after it.
    Input::QueueMouseMove({10, 20});
    Input::QueueMouseButton(0, true);
    Input::QueueMouseButton(0, false);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Both edges show in this frame, but the held state is the one after the release.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
}

// What one frame cannot show waits for the next, and keeps its place in the order.
TEST_F(InputTest, ChangesThatCannotShareAFrameWait) {
    // Frame 1 takes A down and up. The second press of A opens frame 2, joined by the mouse press.
    // Frame 3 takes the move and the mouse release.
    Input::QueueKey(KeyCode::A, true);
    Input::QueueKey(KeyCode::A, false);
    Input::QueueKey(KeyCode::A, true);
    Input::QueueMouseButton(0, true);
    Input::QueueMouseMove({50, 50});
    Input::QueueMouseButton(0, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "queued after the held-back key press";
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(0, 0, 0)) << "the move after the press waits";
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 50, 0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, ScrollAndTextLastOneFrame) {
    Input::QueueScroll({0, 1});
    // Scroll steps within a frame add up, so the delta reads 1 + 2 = 3.
    Input::QueueScroll({0, 2});
    Input::QueueText("hé");
    // Backspace and Return also add "\b" and "\n" to the input string, after the text queued
    // before them.
    Input::QueueKey(KeyCode::Backspace, true);
    Input::QueueKey(KeyCode::Return, true);
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    EXPECT_EQ(Input::inputString(), "hé\b\n");
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, OutOfRangeButtonsAndKeysReadFalse) {
    Input::QueueMouseButton(7, true);
    Input::QueueKey(static_cast<KeyCode>(9999), true);
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(9999)));
    // The rejected button and key do not count as a press either.
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputTest, TouchPhasesAndDeltas) {
    Input::QueueTouch(3, TouchPhase::Began, {100, 100});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // GetTouch takes an index into the current touches, not a finger id: finger 3 is at index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    Input::QueueTouch(3, TouchPhase::Moved, {110, 100});
    Input::QueueTouch(3, TouchPhase::Moved, {115, 104});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(115, 104));
    // Measured from the position of the last frame: (115, 104) minus (100, 100).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(15, 4)) << "moves within a frame add up";

    // A finger with no event in a frame turns stationary and its delta falls to zero.
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    Input::QueueTouch(3, TouchPhase::Ended, {115, 104});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The ended touch was listed for one frame. Now it is gone, and index 0 is out of range.
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, TapQueuedInOneFrameBeginsThenEnds) {
    // Unlike a key's press and release, the begin and end of one touch do not share a frame, so
    // the end moves to the next.
    Input::QueueTouch(0, TouchPhase::Began, {5, 5});
    Input::QueueTouch(0, TouchPhase::Ended, {5, 5});
    Input::QueueTouch(1, TouchPhase::Began, {50, 50});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1) << "the second finger waits behind the held-back end";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(InputTest, QuickSecondTapCountsTwo) {
    Input::QueueTouch(0, TouchPhase::Began, {5, 5});
    Frames(1);
    Input::QueueTouch(0, TouchPhase::Ended, {5, 5});
    // The first frame shows the end and the second drops the touch, so the same finger can begin
    // anew.
    Frames(2);
    Input::QueueTouch(0, TouchPhase::Began, {8, 6});
    Frames(1);
    // The second tap begins soon after the first and close by, at (8, 6) against (5, 5), so it
    // counts as a repeat.
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
}

TEST_F(InputTest, ResetDropsQueueAndHeldState) {
    Input::QueueKey(KeyCode::W, true);
    Frames(1);
    // W is already held and S is still queued, so the reset has to clear both kinds of state.
    Input::QueueKey(KeyCode::S, true);
    Input::Reset();
    Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::S));
}

}  // namespace
