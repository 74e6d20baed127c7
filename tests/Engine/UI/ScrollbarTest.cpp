/*
 * Checks that a Scrollbar places its handle from value and size, and turns presses and drags back
 * into a value. The handle is positioned by its anchors within the sliding area. With size 0.25 on
 * a 200 unit track it is 50 long and has 150 to travel, which the drag numbers rest on.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/WidgetTest.h"

using namespace Engine;

namespace {

/// A vertical scrollbar: a track 20 x 200 centred at (100, 200), spanning y 100..300.
class ScrollbarTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RectTransform* track = MakeRect("Scrollbar", {100, 200}, {20, 200});
        RectTransform* area = MakeRect("Sliding Area", {0, 0}, {20, 200}, track);
        // With zero size of its own, the handle's rect is exactly what its anchors span.
        handle = MakeRect("Handle", {0, 0}, {0, 0}, area);
        bar = track->sceneObject()->AddComponent<Scrollbar>();
        bar->handleRect = handle;
        bar->SetDirection(Scrollbar::Direction::BottomToTop);
        bar->SetSize(0.25f);
    }
    PointerEventData DragFrom(Vector2 at) {
        PointerEventData pointer = Pointer(at);
        Send(bar, pointer, &IPointerDownHandler::OnPointerDown);
        Send(bar, pointer, &IBeginDragHandler::OnBeginDrag);
        return pointer;
    }

    Scrollbar* bar = nullptr;
    RectTransform* handle = nullptr;
};

TEST_F(ScrollbarTest, HandleCoversSizeAtValue) {
    bar->SetValue(0.5f);
    // The handle starts at value * (1 - size) = 0.5 * 0.75 = 0.375 and ends 0.25 later.
    EXPECT_EQ(handle->anchorMin(), Vector2(0, 0.375f));
    EXPECT_EQ(handle->anchorMax(), Vector2(1, 0.625f));
    bar->SetDirection(Scrollbar::Direction::TopToBottom);
    bar->SetValue(0.0f);
    // Reversed, value 0 puts the handle at the top quarter.
    EXPECT_EQ(handle->anchorMin(), Vector2(0, 0.75f));
    EXPECT_EQ(handle->anchorMax(), Vector2(1, 1));
}

TEST_F(ScrollbarTest, DraggingTheHandleFollowsThePointer) {
    // Value 0: the handle spans y 100..150; grabbed 10 above its bottom.
    PointerEventData pointer = DragFrom({100, 110});
    // A press on the handle itself must not page.
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    pointer.position = {100, 185};  // 75 of the 150 the handle can travel
    Send(bar, pointer, &IDragHandler::OnDrag);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    // Past the end of the track the value stops at 1.
    pointer.position = {100, 400};
    Send(bar, pointer, &IDragHandler::OnDrag);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
}

TEST_F(ScrollbarTest, PressOnTheTrackPagesAndStepsSnap) {
    // Above the handle, which spans 100..150. The value moves by one page of 0.25 and does not
    // jump to the pointer.
    PointerEventData pointer = Pointer({100, 290});
    Send(bar, pointer, &IPointerDownHandler::OnPointerDown);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);

    bar->SetNumberOfSteps(5);  // 0, 0.25, 0.5, 0.75, 1
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    // Steps are 1 / (5 - 1) = 0.25 apart, and 0.8 is nearest to 0.75.
    bar->SetValue(0.8f);
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
}

}  // namespace
