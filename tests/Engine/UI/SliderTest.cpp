/*
 * Drives a slider through its setters and through events sent straight to its handlers, then
 * checks its value, its notifications and the anchors it gives its fill and handle. The fixture
 * builds the rects first and then the slider that moves them, and a listener gathers notified
 * values in `values`. Range and value carry over between steps within a test, so the order of
 * setter calls matters.
 */
#include <gtest/gtest.h>

#include "Engine/Events/AxisEventData.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/WidgetTest.h"

using namespace Engine;

namespace {

/// A slider 200 x 20 centred at (200, 100): its fill and handle areas span x 100..300.
class SliderTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RectTransform* root = MakeRect("Slider", {200, 100}, {200, 20});
        RectTransform* fillArea = MakeRect("Fill Area", {0, 0}, {200, 20}, root);
        // Zero size, so the fill covers exactly the span between the anchors the slider sets.
        fill = MakeRect("Fill", {0, 0}, {0, 0}, fillArea);
        RectTransform* handleArea = MakeRect("Handle Slide Area", {0, 0}, {200, 20}, root);
        // The x anchors coincide, so the handle stays 20 wide; its height comes from anchors
        // spanning the area.
        handle = MakeRect("Handle", {0, 0}, {20, 0}, handleArea);
        slider = root->sceneObject()->AddComponent<Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
    // Both events share one pointer object, and the drag is sent even when the two points are
    // equal.
    void Drag(Vector2 from, Vector2 to) {
        PointerEventData pointer = Pointer(from);
        Send(slider, pointer, &IPointerDownHandler::OnPointerDown);
        pointer.position = to;
        Send(slider, pointer, &IDragHandler::OnDrag);
    }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, ValueIsClampedAndRounded) {
    struct Case {
        float min, max;
        bool whole;
        float set, value, normalized;
    };
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f, 0.25f},
        {0, 1, false, -3.0f, 0.0f, 0.0f},
        {0, 1, false, 7.0f, 1.0f, 1.0f},
        {-10, 10, false, 5.0f, 5.0f, 0.75f},
        {0, 10, true, 2.5f, 2.0f, 0.2f},  // half to even
        {0, 10, true, 3.6f, 4.0f, 0.4f},
        {5, 5, false, 9.0f, 5.0f, 0.0f},  // an empty range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        // Normalized is (value - min) / (max - min): 5 in -10..10 gives 15 / 20 = 0.75. The empty
        // range must give 0, not a division by zero.
        EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized);
    }
}

TEST_F(SliderTest, NarrowingTheRangeReclampsAndNotifies) {
    slider->SetMaxValue(10);
    slider->SetValue(8);
    // Drops the notification for 8, leaving just what the narrowing raises.
    values.clear();
    slider->SetMaxValue(5);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    EXPECT_EQ(values, (std::vector<float>{5.0f}));
    slider->SetValueWithoutNotify(1.0f);
    EXPECT_EQ(values.size(), 1u);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    slider->SetValue(0.3f);
    EXPECT_EQ(fill->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(fill->anchorMax(), Vector2(0.3f, 1));
    EXPECT_EQ(handle->anchorMin(), Vector2(0.3f, 0));
    EXPECT_EQ(handle->anchorMax(), Vector2(0.3f, 1));

    slider->SetDirection(Slider::Direction::TopToBottom);
    // The direction is reversed, so the fill hangs from the top and its lower edge is at 1 - 0.3 =
    // 0.7.
    EXPECT_EQ(fill->anchorMin(), Vector2(0, 0.7f));
    EXPECT_EQ(fill->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(handle->anchorMin(), Vector2(0, 0.7f));
}

TEST_F(SliderTest, PressAndDragMapThePointerAlongTheArea) {
    struct Case {
        Slider::Direction direction;
        float x;
        float value;
    };
    // At x = 150 the pointer is 50 / 200 along the area, so 2.5 of 10, or 7.5 counted from the
    // right.
    const Case cases[] = {
        {Slider::Direction::LeftToRight, 150, 2.5f},
        {Slider::Direction::LeftToRight, 40, 0.0f},  // beyond the left end
        {Slider::Direction::RightToLeft, 150, 7.5f},
    };
    slider->SetMaxValue(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        slider->SetDirection(c.direction);
        slider->SetValue(5.0f);  // the handle sits in the middle, away from the press
        Drag({c.x, 100}, {c.x, 100});
        EXPECT_FLOAT_EQ(slider->value(), c.value);
    }
}

TEST_F(SliderTest, GrabbingTheHandleKeepsItsOffset) {
    slider->SetMaxValue(10);
    slider->SetValue(5.0f);  // handle centre at x = 200
    // 205 lies on the handle (190..210), 5 right of its centre, so the value must not jump to
    // 5.25.
    Drag({205, 100}, {205, 100});
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    // 50 of the area's 200 adds a quarter of the range, 2.5.
    Drag({205, 100}, {255, 100});
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
}

TEST_F(SliderTest, MovesAlongItsAxisStepTheValue) {
    // The move event is built from `system`, so the event system comes first.
    MakeEventSystem();
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    AxisEventData move(system);
    move.moveDir = MoveDirection::Right;
    Send(slider, move, &IMoveHandler::OnMove);
    Send(slider, move, &IMoveHandler::OnMove);
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
    move.moveDir = MoveDirection::Left;
    Send(slider, move, &IMoveHandler::OnMove);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

}  // namespace
