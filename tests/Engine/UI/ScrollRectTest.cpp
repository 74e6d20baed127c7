/*
 * Drives a vertical ScrollRect through drags, wheel, inertia, a linked scrollbar and loading from
 * JSON. Build sets up the view and content; tests then either send handler calls directly or go
 * through the event system, and use Frames to let late updates run. The content's anchored y is
 * the distance scrolled down from the top, and normalized y is 1 - anchored y / (height - 100).
 * Changes reported by onValueChanged are collected in a list, so tests can tell when a notice came
 * and how many there were.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/ObjectFile.h"
#include "Engine/Scene/ObjectFileErrors.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/WidgetTest.h"

using namespace Engine;

namespace {

/// A vertical view 100 x 100 centred at (200, 200) (y 150..250 on screen) over a content 100 wide
/// and `height` high whose top starts at the view's top (normalized y = 1).
class ScrollRectTest : public WidgetTest {
protected:
    // Anchors and pivot are all at the top centre, so anchored y = 0 lines the content's top up
    // with the view's. A height of 300 leaves 200 to scroll.
    void Build(float height, ScrollRect::MovementType type) {
        RectTransform* view = MakeRect("View", {200, 200}, {100, 100});
        content = MakeRect("Content", {0, 0}, {100, height}, view);
        content->SetAnchorMin({0.5f, 1.0f});
        content->SetAnchorMax({0.5f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetAnchoredPosition({0, 0});
        scroll = view->sceneObject()->AddComponent<ScrollRect>();
        // Assigned after the component was added, so the first late update sees a change and
        // reports it.
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = type;
        scroll->onValueChanged.AddListener([this](Vector2 p) { changes.push_back(p); });
    }
    /// A drag by hand from the view's centre to (200, y); returns the pointer for more moves.
    PointerEventData DragTo(float y) {
        // The drag starts at the centre, and later moves are measured from there. The pointer is
        // returned so a test can carry on the same drag.
        PointerEventData pointer = Pointer({200, 200});
        Send(scroll, pointer, &IBeginDragHandler::OnBeginDrag);
        pointer.position = {200, y};
        Send(scroll, pointer, &IDragHandler::OnDrag);
        return pointer;
    }
    void EndDrag(PointerEventData& pointer) { Send(scroll, pointer, &IEndDragHandler::OnEndDrag); }
    float y() const { return scroll->normalizedPosition().y; }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> changes;
};

TEST_F(ScrollRectTest, ClampedDragStopsAtTheEdges) {
    Build(300, ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(y(), 1.0f);
    PointerEventData pointer = DragTo(150);  // pulls down, past the top
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    // Measured from the start at 200, not from the clamped move to 150, so 120 of the 200 units
    // are scrolled: 1 - 120 / 200 = 0.4.
    pointer.position = {200, 320};  // 120 up
    Send(scroll, pointer, &IDragHandler::OnDrag);
    EXPECT_FLOAT_EQ(y(), 0.4f);
    // 400 up is more than the 200 available, so the content stops at its bottom edge.
    pointer.position = {200, 600};
    Send(scroll, pointer, &IDragHandler::OnDrag);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200.0f);
    EXPECT_FLOAT_EQ(y(), 0.0f);
}

TEST_F(ScrollRectTest, ElasticOverscrollSpringsBack) {
    Build(300, ScrollRect::MovementType::Elastic);
    PointerEventData pointer = DragTo(140);
    // Pulled past the top, with resistance.
    EXPECT_GT(y(), 1.0f);
    // The pointer went 60 down; resistance keeps the content from following the full way.
    EXPECT_GT(content->anchoredPosition().y, -60.0f);
    EndDrag(pointer);
    Frames(1);
    const float first = y();
    EXPECT_GT(first, 1.0f);
    // The spring needs time: after one frame the content is still past the edge, and after 60 more
    // it must rest there.
    Frames(60);
    EXPECT_LT(y(), first);
    EXPECT_NEAR(y(), 1.0f, 1e-3f);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAndDecays) {
    MakeEventSystem();
    Build(3000, ScrollRect::MovementType::Elastic);
    // The simulated pointer finds the view through this screen rect, which matches the view's 100
    // x 100 area.
    raycaster->targets.emplace_back(scroll->sceneObject(), Rect(150, 150, 100, 100));
    MoveTo(200, 160);
    Press();
    // Goes from 160 to 240, staying inside the view, so that releasing leaves an upward velocity
    // behind.
    for (int i = 1; i <= 8; ++i) MoveTo(200, 160 + 10.0f * i);
    Release();
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 300.0f);

    // Each frame moves less than the one before, until the view rests.
    float previous = y();
    // One full scroll range, larger than any real step, so the first comparison passes.
    float lastChange = 1.0f;
    int frames = 0;
    // The frame cap turns a velocity that never reaches zero into a failed check instead of an
    // endless loop.
    while (scroll->velocity().y != 0.0f && frames < 600) {
        Frames(1);
        ++frames;
        const float change = std::abs(y() - previous);
        // The small margin absorbs float rounding in the normalized position.
        EXPECT_LE(change, lastChange + 1e-6f);
        lastChange = change;
        previous = y();
    }
    EXPECT_LT(frames, 600);
    EXPECT_LT(lastChange, 0.002f);
    EXPECT_LT(y(), 1.0f);
}

TEST_F(ScrollRectTest, ValueChangedOnlyFromLateUpdateAfterAChange) {
    Build(300, ScrollRect::MovementType::Clamped);
    Frames(1);  // the content was set after the view was enabled: that first change is reported
    EXPECT_EQ(changes.size(), 1u);
    // Drops the notice caused by the setup so the counts below start from zero.
    changes.clear();
    Frames(1);
    EXPECT_TRUE(changes.empty());

    PointerEventData pointer = DragTo(300);
    EXPECT_TRUE(changes.empty());  // not inside the drag
    Frames(1);
    ASSERT_EQ(changes.size(), 1u);
    // 100 up out of 200 gives 1 - 100 / 200 = 0.5.
    EXPECT_FLOAT_EQ(changes[0].y, 0.5f);
    Frames(2);
    EXPECT_EQ(changes.size(), 1u);  // nothing moved
    // Ends the drag first, so the correction below comes from the late update alone.
    EndDrag(pointer);

    // Moved from outside, past the edge: pulled back on the next late update, one notice.
    content->SetAnchoredPosition({0, 500});
    EXPECT_EQ(changes.size(), 1u);
    Frames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200.0f);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_FLOAT_EQ(changes[1].y, 0.0f);
}

TEST_F(ScrollRectTest, ListenerMayMoveTheContentAgain) {
    Build(300, ScrollRect::MovementType::Clamped);
    int calls = 0;
    scroll->onValueChanged.AddListener([&](Vector2) {
        ++calls;
        scroll->SetVerticalNormalizedPosition(0.5f);
    });
    // No frame has run since Build, so the setup change and this move arrive together as one
    // notice.
    content->SetAnchoredPosition({0, 20});
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(y(), 0.5f);
    Frames(2);  // the listener's own move is its own news: no echo, no recursion
    EXPECT_EQ(calls, 1);
}

TEST_F(ScrollRectTest, WheelScrollsBySensitivity) {
    Build(300, ScrollRect::MovementType::Clamped);
    scroll->scrollSensitivity = 20.0f;
    PointerEventData wheel = Pointer({200, 200});
    wheel.scrollDelta = {0, -1};  // towards the user: show what is below
    Send(scroll, wheel, &IScrollHandler::OnScroll);
    // One notch times the sensitivity of 20 moves the content 20 up.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 20.0f);
    // Three notches back would be 60, but just 20 are left above.
    wheel.scrollDelta = {0, 3};
    Send(scroll, wheel, &IScrollHandler::OnScroll);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);  // clamped at the top
}

TEST_F(ScrollRectTest, ScrollbarIsBoundBothWays) {
    Build(400, ScrollRect::MovementType::Clamped);
    RectTransform* track = MakeRect("Bar", {260, 200}, {20, 100});
    RectTransform* handle = MakeRect("Handle", {0, 0}, {0, 0}, track);
    auto* bar = track->sceneObject()->AddComponent<Scrollbar>();
    bar->handleRect = handle;
    // Makes bar value 1 the top, in line with normalized y = 1.
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);

    content->SetAnchoredPosition({0, 150});
    Frames(1);
    // The view shows 100 of 400, so the size is 0.25; 150 of the 300 scrollable units gives the
    // value 0.5.
    EXPECT_FLOAT_EQ(bar->size(), 0.25f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);

    // In this direction no frame is needed: the content moves as soon as the bar's value is set.
    bar->SetValue(1.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(y(), 1.0f);
}

TEST_F(ScrollRectTest, StopMovementEndsInertia) {
    Build(3000, ScrollRect::MovementType::Clamped);
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Positive velocity moves the content up, which lowers normalized y.
    scroll->SetVelocity({0, 500});
    Frames(1);
    const float moved = y();
    EXPECT_LT(moved, 0.5f);
    scroll->StopMovement();
    Frames(5);
    EXPECT_FLOAT_EQ(y(), moved);
}

TEST_F(ScrollRectTest, LoadsFromAnObjectFile) {
    // The view refers to "Bar", a root listed after it, so references have to resolve across roots
    // whatever their order.
    const auto document = nlohmann::json::parse(R"({"roots": [
        {"name": "View", "components": [
            {"type": "Engine.RectTransform", "anchoredPosition": [200, 200], "sizeDelta": [100, 100]},
            {"type": "Engine.ScrollRect", "content": {"ref": "View/Content"}, "horizontal": false, "movementType": 2,
             "verticalScrollbar": {"ref": "Bar", "component": "Engine.Scrollbar"}}],
         "children": [{"name": "Content", "components": [
            {"type": "Engine.RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
             "sizeDelta": [100, 300]}]}]},
        {"name": "Bar", "components": [
            {"type": "Engine.RectTransform", "anchoredPosition": [260, 200], "sizeDelta": [20, 100]},
            {"type": "Engine.Scrollbar", "handleRect": {"ref": "Bar/Handle"}, "direction": 2}],
         "children": [{"name": "Handle", "components": [{"type": "Engine.RectTransform", "sizeDelta": [0, 0]}]}]}
    ]})");
    // Captures before the scene is built, so an error logged while loading or activating is
    // counted.
    Debug::ScopedCapture log;
    ObjectFileErrors errors("widgets.scene.json");
    for (const SceneFileRoot& root : ObjectFile::BuildScene(document, errors, SceneManager::CreateScene("Widgets")))
        root.object->SetActive(true);
    EXPECT_EQ(log.Count(LogType::Error), 0u);

    auto* view = SceneObject::Find("View")->GetComponent<ScrollRect>();
    auto* bar = SceneObject::Find("Bar")->GetComponent<Scrollbar>();
    // Stops here if a reference did not resolve, since the lines below dereference these pointers.
    ASSERT_TRUE(view && bar && view->content);
    EXPECT_EQ(view->movementType, ScrollRect::MovementType::Clamped);
    EXPECT_EQ(view->verticalScrollbar(), bar);
    bar->SetValue(0.5f);  // bound at enable: the content goes halfway
    // Half of the 200 scrollable units.
    EXPECT_FLOAT_EQ(view->content->anchoredPosition().y, 100.0f);
}

}  // namespace
