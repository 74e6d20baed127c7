/*
 * Checks how a rect transform derives its rect and local position from anchors, pivot, anchored
 * position and size delta, and how these follow changes of size, parent or position. Most tests
 * build a small tree under a 200 x 100 parent and compare the child's rect in the parent's space,
 * where the centred pivot puts the edges at x -100 and 100 and y -50 and 50. A counting component
 * records the notices sent. The last test takes the same values through an object file and a copy.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/ObjectFile.h"
#include "Engine/Scene/ObjectFileErrors.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIBehaviour.h"
#include "Engine/UI/RectLayoutTest.h"

using Engine::Quaternion;
using Engine::Rect;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The fixture hides the engine's class of the same name, so the engine type is written with its
// namespace throughout.
class RectTransform : public RectLayoutTest {};

/// Counts the notices its object's rect sends.
class NoticeCounter : public Engine::UIBehaviour {
    ENGINE_TYPE(NoticeCounter, "Tests.NoticeCounter", Engine::UIBehaviour)
public:
    int dimensions = 0;
    int parentChanged = 0;
    int childrenChanged = 0;
    void OnRectTransformDimensionsChange() override { ++dimensions; }
    void OnTransformParentChanged() override { ++parentChanged; }
    void OnTransformChildrenChanged() override { ++childrenChanged; }
};

// The tolerance absorbs the rounding that scaling and rotation bring in.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

/// The child's rect in its parent's space (pivot of the parent at the origin).
Rect InParent(const Engine::RectTransform& rt) {
    // A rect is measured from its own pivot, so adding the local position moves it into the
    // parent's space. Scale and rotation are not applied, so this fits only children that have
    // neither.
    const Rect r = rt.rect();
    return Rect(r.x + rt.localPosition().x, r.y + rt.localPosition().y, r.width, r.height);
}

}  // namespace

TEST_F(RectTransform, AnchorsPivotAndSizeDeltaPlaceTheRectInItsParent) {
    struct Case {
        const char* label;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expectedInParent;  // parent is 200 x 100 with its pivot at the centre
    };
    // The size is the span between the anchors plus the size delta, and the pivot lands at the
    // anchor point plus the anchored position. For the stretch with margins that is 200 - 20 = 180
    // by 100 - 10 = 90 around the centre. For the lower-left corner the anchor is at (-100, -50),
    // so with (5, 5) and pivot 0 the rect starts at (-95, -45).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {-20, -10, 40, 20}},
        {"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -5}, {40, 20}, {-10, -15, 40, 20}},
        {"lower-left corner, pivot 0", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {40, 20}, {-95, -45, 40, 20}},
        {"top-right corner, pivot 1", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 20}, {60, 30, 40, 20}},
        {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-90, -45, 180, 90}},
        {"stretch across, pivot 0", {0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 0}, {0, 30}, {-100, 0, 200, 30}},
    };
    Engine::RectTransform* parent = MakeRect("Parent", nullptr, {200, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Engine::RectTransform* child = MakeRect("Child", parent);
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetAnchoredPosition(c.anchoredPosition);
        child->SetSizeDelta(c.sizeDelta);
        ExpectRect(InParent(*child), c.expectedInParent);
        const Rect r = child->rect();
        // The local origin is the pivot: with pivot 1 and width 40 the rect runs from -40 to 0.
        EXPECT_NEAR(r.x, -c.pivot.x * r.width, 1e-3f);
        EXPECT_NEAR(r.y, -c.pivot.y * r.height, 1e-3f);
    }
}

TEST_F(RectTransform, StretchedAndAnchoredChildrenFollowAParentResize) {
    Engine::RectTransform* parent = MakeRect("Parent", nullptr, {200, 100});
    Engine::RectTransform* stretched = MakeRect("Stretched", parent);
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    // The two offsets leave a margin of 10 on each side, which the resize must keep: 400 - 20 =
    // 380 by 300 - 20 = 280.
    stretched->SetOffsetMin({10, 10});
    stretched->SetOffsetMax({-10, -10});
    Engine::RectTransform* grandchild = MakeRect("Grandchild", stretched);
    grandchild->SetAnchorMin({0, 0});
    grandchild->SetAnchorMax({1, 1});
    // With stretched anchors a size delta of zero means exactly the size of the parent.
    grandchild->SetSizeDelta({0, 0});
    Engine::RectTransform* corner = MakeRect("Corner", parent, {20, 20});
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    // The offset is measured from the parent's top-right corner. After the resize that corner is
    // at (200, 150), so the child sits at (185, 135).
    corner->SetAnchoredPosition({-15, -15});
    // The counters are added once the tree is in place, so they count only the resize below.
    auto* stretchedNotices = stretched->sceneObject()->AddComponent<NoticeCounter>();
    auto* grandchildNotices = grandchild->sceneObject()->AddComponent<NoticeCounter>();
    auto* cornerNotices = corner->sceneObject()->AddComponent<NoticeCounter>();
    int parentEvents = 0;
    parent->onDimensionsChanged.Add([&parentEvents] { ++parentEvents; });

    parent->SetSizeDelta({400, 300});

    ExpectRect(InParent(*stretched), {-190, -140, 380, 280});
    ExpectRect(grandchild->rect(), {-190, -140, 380, 280});
    ExpectNear(corner->localPosition(), {185, 135, 0});
    EXPECT_EQ(parentEvents, 1);
    EXPECT_EQ(stretchedNotices->dimensions, 1);
    // One notice, although both the parent and the stretched rect above it changed size.
    EXPECT_EQ(grandchildNotices->dimensions, 1);
    EXPECT_EQ(cornerNotices->dimensions, 0) << "it moved, but its rect kept its size";
}

TEST_F(RectTransform, OffsetsMoveOneCornerAndKeepTheOther) {
    Engine::RectTransform* parent = MakeRect("Parent", nullptr, {200, 100});
    Engine::RectTransform* child = MakeRect("Child", parent, {40, 20});
    // With an off-centre pivot, moving one corner has to change both the size delta and the
    // anchored position. If only one of them changed, the opposite corner would move too.
    child->SetPivot({0.25f, 0.75f});
    child->SetAnchoredPosition({3, 4});
    const Vector2 keptMax = child->offsetMax();
    child->SetOffsetMin({-50, -30});
    EXPECT_EQ(child->offsetMin(), Vector2(-50, -30));
    EXPECT_EQ(child->offsetMax(), keptMax);
    const Vector2 keptMin = child->offsetMin();
    child->SetOffsetMax({60, 10});
    EXPECT_EQ(child->offsetMax(), Vector2(60, 10));
    EXPECT_EQ(child->offsetMin(), keptMin);
    // The anchors are at the parent's centre, which is its origin, so the offsets are the corners
    // themselves: the width is 60 + 50 = 110 and the height 10 + 30 = 40.
    ExpectRect(InParent(*child), {-50, -30, 110, 40});
}

TEST_F(RectTransform, SetSizeWithCurrentAnchorsGivesTheSizeOnOneAxis) {
    struct Case {
        Vector2 anchorMin, anchorMax;
        Engine::RectTransform::Axis axis;
        float size;
        Vector2 expectedSizeDelta;
    };
    // The size delta becomes the wanted size less the span of the anchors: 70 - 200 = -130 for the
    // full width, and 80 - 50 = 30 for anchors that cover half of the height. The other axis keeps
    // its 100.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, Engine::RectTransform::Axis::Horizontal, 70, {70, 100}},
        {{0, 0}, {1, 1}, Engine::RectTransform::Axis::Horizontal, 70, {-130, 100}},
        {{0, 0.25f}, {1, 0.75f}, Engine::RectTransform::Axis::Vertical, 80, {100, 30}},
    };
    Engine::RectTransform* parent = MakeRect("Parent", nullptr, {200, 100});
    for (const Case& c : cases) {
        Engine::RectTransform* child = MakeRect("Child", parent);
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetSizeWithCurrentAnchors(c.axis, c.size);
        EXPECT_EQ(child->sizeDelta(), c.expectedSizeDelta);
        EXPECT_FLOAT_EQ(child->rect().size()[c.axis == Engine::RectTransform::Axis::Horizontal ? 0 : 1], c.size);
    }
}

TEST_F(RectTransform, SetInsetAndSizeFromParentEdgeAnchorsToThatEdge) {
    struct Case {
        Engine::RectTransform::Edge edge;
        Vector2 pivot;
        Rect expectedInParent;  // parent 200 x 100, child starts as 40 x 20 at the centre
    };
    // The inset is 10 and the new size 30, whatever the pivot on that axis. From the right, the
    // far edge is at 100 - 10 = 90, so the rect starts at 60; from the top it is at 50 - 10 = 40,
    // so it starts at 10. The other axis keeps its size and place.
    const Case cases[] = {
        {Engine::RectTransform::Edge::Left, {0.5f, 0.5f}, {-90, -10, 30, 20}},
        {Engine::RectTransform::Edge::Right, {0.2f, 0.5f}, {60, -10, 30, 20}},
        {Engine::RectTransform::Edge::Top, {0.5f, 0.5f}, {-20, 10, 40, 30}},
        {Engine::RectTransform::Edge::Bottom, {0.5f, 0.9f}, {-20, -40, 40, 30}},
    };
    Engine::RectTransform* parent = MakeRect("Parent", nullptr, {200, 100});
    for (const Case& c : cases) {
        Engine::RectTransform* child = MakeRect("Child", parent, {40, 20});
        child->SetPivot(c.pivot);
        child->SetInsetAndSizeFromParentEdge(c.edge, 10, 30);
        ExpectRect(InParent(*child), c.expectedInParent);
    }
}

TEST_F(RectTransform, LocalAndWorldPositionStayInStepWithTheAnchoredPosition) {
    Engine::RectTransform* parent = MakeRect("Parent", nullptr, {200, 100});
    // The parent is moved far from the origin so that a mix-up of local and world positions shows
    // in the numbers.
    parent->SetLocalPosition({1000, 0, 0});
    Engine::RectTransform* child = MakeRect("Child", parent, {20, 20});
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0, 0});
    child->SetAnchoredPosition({10, 10});
    ExpectNear(child->localPosition(), {-90, -40, 0});

    // Setting the local position works backwards to the anchored one. The anchor is at (-100,
    // -50), so the local origin is (100, 50) away from it, and z passes through unchanged.
    child->SetLocalPosition({0, 0, 5});
    EXPECT_EQ(child->anchoredPosition(), Vector2(100, 50));
    EXPECT_EQ(child->anchoredPosition3D(), Vector3(100, 50, 5));

    // World (1010, 20) is local (10, 20) under this parent, which is (110, 70) from the anchor.
    child->SetPosition({1010, 20, 5});
    EXPECT_EQ(child->anchoredPosition(), Vector2(110, 70));

    Engine::RectTransform* other = MakeRect("Other", nullptr, {50, 50});
    // Without keeping the world position, the anchored position is held and the local one is
    // worked out again. The new parent's lower-left corner is at (-25, -25), so the child moves to
    // (85, 45).
    child->SetParent(other, false);
    EXPECT_EQ(child->anchoredPosition(), Vector2(110, 70)) << "local values stay";
    ExpectNear(child->localPosition(), {85, 45, 5});
    // Here the world position is held instead. Local x becomes 85 - 1000 = -915, and measured from
    // the anchor at -100 that is -815; y is 45 + 50 = 95.
    child->SetParent(parent, true);
    ExpectNear(child->position(), {85, 45, 5});
    EXPECT_EQ(child->anchoredPosition(), Vector2(-815, 95));
}

TEST_F(RectTransform, WorldCornersFollowAScaledRotatedParent) {
    Engine::RectTransform* parent = MakeRect("Parent", nullptr, {200, 100});
    parent->SetLocalPosition({10, 20, 0});
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    Engine::RectTransform* child = MakeRect("Child", parent, {40, 20});
    child->SetAnchoredPosition({10, 0});
    Vector3 corners[4];
    // Local corners leave out the child's own position and its parent, so they are simply half the
    // size on each side of the pivot.
    child->GetLocalCorners(corners);
    ExpectNear(corners[0], {-20, -10, 0});
    ExpectNear(corners[2], {20, 10, 0});
    child->GetWorldCorners(corners);
    // The child's bottom-left (-10, -10) in the parent, scaled by 2 and turned a quarter left.
    ExpectNear(corners[0], {30, 0, 0});
    // The corners go from bottom-left to top-left, top-right and bottom-right. This one is (-10,
    // 10) in the parent: scaled to (-20, 20), turned to (-20, -20) and moved by (10, 20), it lands
    // at (-10, 0).
    ExpectNear(corners[1], {-10, 0, 0});
    ExpectNear(corners[2], {-10, 80, 0});
    ExpectNear(corners[3], {30, 80, 0});
}

TEST_F(RectTransform, UnderAPlainTransformTheParentRectIsAZeroPointAtItsOrigin) {
    Engine::Transform* plain = SceneObject::Create("Plain")->transform();
    plain->SetLocalPosition({5, 5, 0});
    Engine::RectTransform* child = MakeRect("Child", plain, {40, 20});
    child->SetAnchorMin({0, 0});
    // These anchors would stretch the child in a real rect. Here they span nothing, so the size
    // delta alone gives the 40 x 20 and the anchored position equals the local one.
    child->SetAnchorMax({1, 1});
    child->SetAnchoredPosition({3, 4});
    ExpectRect(child->parentRect(), {0, 0, 0, 0});
    ExpectRect(child->rect(), {-20, -10, 40, 20});
    ExpectNear(child->localPosition(), {3, 4, 0});
}

TEST_F(RectTransform, ReplacingAParentTransformAnchorsTheChildrenToItsRect) {
    SceneObject* parentObject = SceneObject::Create("Parent");
    Engine::RectTransform* child = MakeRect("Child", parentObject->transform(), {10, 10});
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    child->SetAnchoredPosition({0, 0});
    // The child has to survive the swap and be laid out again under the new transform. Its
    // top-right anchor moves from the origin to the corner of a 100 x 100 rect, the size the new
    // parent starts with.
    auto* parent = parentObject->ReplaceTransform<Engine::RectTransform>();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(child->parent(), parent);
    ExpectNear(child->localPosition(), {50, 50, 0});
}

TEST_F(RectTransform, ParentAndSiblingChangesNotifyTheInterfaceComponents) {
    Engine::RectTransform* a = MakeRect("A");
    Engine::RectTransform* b = MakeRect("B");
    Engine::RectTransform* child = MakeRect("Child", a);
    Engine::RectTransform* grandchild = MakeRect("Grandchild", child);
    // A second child is needed, since moving an only child to the end would change nothing.
    MakeRect("Sibling", a);
    auto* aNotices = a->sceneObject()->AddComponent<NoticeCounter>();
    auto* bNotices = b->sceneObject()->AddComponent<NoticeCounter>();
    auto* childNotices = child->sceneObject()->AddComponent<NoticeCounter>();
    auto* grandchildNotices = grandchild->sceneObject()->AddComponent<NoticeCounter>();

    child->SetAsLastSibling();
    EXPECT_EQ(aNotices->childrenChanged, 1);
    child->SetAsLastSibling();
    EXPECT_EQ(aNotices->childrenChanged, 1) << "no move, no notice";

    // A change of parent tells the old and the new parent that their children changed, and tells
    // both the moved child and the grandchild below it that a parent changed.
    child->SetParent(b, false);
    EXPECT_EQ(aNotices->childrenChanged, 2);
    EXPECT_EQ(bNotices->childrenChanged, 1);
    EXPECT_EQ(childNotices->parentChanged, 1);
    EXPECT_EQ(grandchildNotices->parentChanged, 1);

    // The move back is as real as the first one, so only the disabled state can keep the count at
    // 1.
    childNotices->SetEnabled(false);
    child->SetParent(a, false);
    EXPECT_EQ(childNotices->parentChanged, 1) << "disabled components hear nothing";
}

TEST_F(RectTransform, ObjectFilesAndInstantiateSetTheAnchoredValues) {
    const nlohmann::json document = nlohmann::json::parse(R"({"roots": [{
        "name": "Panel",
        "components": [{"type": "Engine.RectTransform", "sizeDelta": [200, 100]}],
        "children": [{"name": "Badge", "components": [{"type": "Engine.RectTransform",
            "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
            "anchoredPosition": [-5, -5], "sizeDelta": [30, 20]}]}]
    }]})");
    Engine::ObjectFileErrors errors("Panel.scene.json");
    const auto roots = Engine::ObjectFile::BuildScene(document, errors, Engine::SceneManager::CreateScene("Panel"));
    ASSERT_EQ(roots.size(), 1u);
    // The file names a rect transform among the components, but it has to take the place of the
    // object's plain transform and not sit beside it.
    auto* panel = dynamic_cast<Engine::RectTransform*>(roots[0].object->transform());
    ASSERT_NE(panel, nullptr);
    auto* badge = dynamic_cast<Engine::RectTransform*>(panel->Find("Badge"));
    ASSERT_NE(badge, nullptr);
    // The panel's top-right corner is (100, 50). Less the offset of 5 and the full size of 30 x
    // 20, because the pivot is 1, the badge starts at (65, 25).
    ExpectRect(InParent(*badge), {65, 25, 30, 20});

    SceneObject* copy = Engine::Instantiate(*panel->sceneObject());
    auto* copiedBadge = dynamic_cast<Engine::RectTransform*>(copy->transform()->Find("Badge"));
    ASSERT_NE(copiedBadge, nullptr);
    EXPECT_EQ(copiedBadge->pivot(), Vector2(1, 1));
    ExpectRect(InParent(*copiedBadge), {65, 25, 30, 20});
    auto* copiedPanel = dynamic_cast<Engine::RectTransform*>(copy->transform());
    // Resizing the copied panel shows that the copied badge hangs from it and not from the
    // original. The corner moves to (50, 50), so the badge starts at 50 - 5 - 30 = 15 and 50 - 5 -
    // 20 = 25.
    copiedPanel->SetSizeDelta({100, 100});
    ExpectRect(InParent(*copiedBadge), {15, 25, 30, 20});
    SCOPED_TRACE("the original is left alone");
    ExpectRect(InParent(*badge), {65, 25, 30, 20});
}
