/*
 * Checks layout helpers for rectangle transforms: fitting a row's width to its children, placing
 * one rectangle beside another, centring children on their parent and reading world corners. Each
 * test builds a small hierarchy through the fixture's factory and compares positions worked out by
 * hand. Plain transforms are mixed in to show that they are skipped, and wrong arguments are
 * expected to log an error and leave the layout alone. In these coordinates y grows upward.
 */
#include "QvTools/Tools/Extension/QvExtensionRectTransform.h"

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectTransform.h"
#include "QvTools/QvToolsTest.h"

using namespace QvTool;

class QvExtensionRectTransform : public QvToolsTest {
protected:
    static Engine::RectTransform* Rect(const char* name, Engine::Vector2 size, Engine::Transform* parent = nullptr) {
        Engine::SceneObject* go = Engine::SceneObject::Create(name);
        // The transform is replaced before the parent and size are set, so both land on the
        // RectTransform that stays on the object. A null parent leaves the object at the root.
        auto* rt = go->ReplaceTransform<Engine::RectTransform>();
        if (parent) rt->SetParent(parent, false);
        rt->SetSizeDelta(size);
        return rt;
    }
};

TEST_F(QvExtensionRectTransform, CalcWidthSumsCountedChildrenWithSpacingAndPadding) {
    Engine::RectTransform* row = Rect("Row", {10, 50});
    auto* group = row->sceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    group->SetChildControlWidth(false);
    group->SetSpacing(10);
    group->SetPadding({5, 5, 0, 0});
    for (int i = 0; i < 3; ++i) Rect("Cell", {100, 50}, row);
    Rect("Hidden", {100, 50}, row)->sceneObject()->SetActive(false);
    Rect("Ignored", {100, 50}, row)->sceneObject()->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    // This child has no RectTransform, so it must add neither width nor spacing.
    Engine::SceneObject* plain = Engine::SceneObject::Create("Plain");
    plain->transform()->SetParent(row, false);

    // Three cells count: 3 * 100 + 2 * 10 of spacing + 5 + 5 of padding = 330. The inactive child
    // adds nothing.
    QvExtension::CalcWidth(group, true);
    EXPECT_FLOAT_EQ(QvExtension::GetWidth(row), 330);
    // Without the ignore check the ignoring child counts too.
    QvExtension::CalcWidth(group, false);
    // Four children now count: 4 * 100 + 3 * 10 + 10 = 440. The inactive one is still left out.
    EXPECT_FLOAT_EQ(QvExtension::GetWidth(row), 440);

    // A group that sizes its children itself is left alone.
    group->SetChildControlWidth(true);
    // The odd width 7 is a marker: a recalculation would overwrite it.
    QvExtension::SetWidth(row, 7);
    QvExtension::CalcWidth(group, true);
    EXPECT_FLOAT_EQ(QvExtension::GetWidth(row), 7);
}

TEST_F(QvExtensionRectTransform, AlignToPosPlacesBesideTheTarget) {
    Engine::RectTransform* target = Rect("Target", {100, 40});
    target->SetAnchoredPosition({10, 20});
    Engine::RectTransform* rt = Rect("Rt", {50, 20});
    struct Case {
        Engine::TextAnchor direction;
        Engine::Vector2 position;
    };
    // hx = (50 + 100) / 2 + 5, hy = (20 + 40) / 2 + 5.
    const Case cases[] = {
        {Engine::TextAnchor::UpperLeft, {10 - 80, 20 + 35}},  {Engine::TextAnchor::UpperCenter, {10, 55}},
        {Engine::TextAnchor::MiddleRight, {10 + 80, 20}},      {Engine::TextAnchor::MiddleCenter, {10, 20}},
        {Engine::TextAnchor::LowerRight, {90, 20 - 35}},
    };
    for (const Case& c : cases) {
        // The offset is measured from the target, with hx = 80 applied per column and hy = 35 per
        // row, so upper left gives (-70, 55). The same rt is moved each time, so its previous
        // position must not affect the result.
        QvExtension::AlignToPos(rt, target, c.direction, 5);
        EXPECT_EQ(rt->anchoredPosition(), c.position) << static_cast<int>(c.direction);
    }

    // Middle right with no space: the left edge touches the target's right edge.
    QvExtension::AlignToPos(rt, target, Engine::TextAnchor::MiddleRight, 0);
    // The halves of the widths are 25 and 50: rt ends up at x = 10 + 75 = 85, and both edges lie
    // at 60.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x - 25, target->anchoredPosition().x + 50);

    Engine::Debug::ScopedCapture log;
    // The value 9 matches no direction the helper handles, so it logs an error and rt must stay at
    // 85 from the call before.
    QvExtension::AlignToPos(rt, target, static_cast<Engine::TextAnchor>(9), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Error Param"));
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 85);
    QvExtension::AlignToPos(nullptr, target, Engine::TextAnchor::MiddleRight, 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Rect is null!"));
}

TEST_F(QvExtensionRectTransform, SetChildrenToCenterPosCentresRectChildrenAndSkipsOthers) {
    Engine::RectTransform* parent = Rect("Parent", {500, 500});
    Engine::RectTransform* a = Rect("A", {10, 10}, parent);
    Engine::RectTransform* b = Rect("B", {10, 10}, parent);
    Engine::RectTransform* off = Rect("Off", {10, 10}, parent);
    Engine::SceneObject* plain = Engine::SceneObject::Create("Plain");
    plain->transform()->SetParent(parent, false);
    plain->transform()->SetLocalPosition({7, 7, 7});
    a->SetLocalPosition({100, 0, 2});
    b->SetLocalPosition({200, 40, 0});
    off->SetLocalPosition({1000, 1000, 0});
    // Off is inactive, so it takes no part in the bounds, yet it is still shifted along with the
    // others.
    off->sceneObject()->SetActive(false);

    QvExtension::SetChildrenToCenterPos(parent, true);

    // Bounds of A and B: x 95..205, y -5..45; centre (150, 20); A's z is 2.
    EXPECT_EQ(a->localPosition(), Engine::Vector3(-50, -20, 0));
    EXPECT_EQ(b->localPosition(), Engine::Vector3(50, 20, -2));
    EXPECT_EQ(off->localPosition(), Engine::Vector3(850, 980, -2));
    EXPECT_EQ(plain->transform()->localPosition(), Engine::Vector3(7, 7, 7));
}

TEST_F(QvExtensionRectTransform, WorldCornersAndEdges) {
    Engine::RectTransform* rt = Rect("Box", {4, 2});
    rt->SetPosition({10, 20, 0});
    // The box is 4 by 2 around (10, 20), so it spans x 8 to 12 and y 19 to 21.
    EXPECT_EQ(QvExtension::WorldButtomLeft(rt), Engine::Vector3(8, 19, 0));
    EXPECT_EQ(QvExtension::WorldTopRight(rt), Engine::Vector3(12, 21, 0));
    EXPECT_EQ(QvExtension::WorldTop(rt), Engine::Vector3(10, 21, 0));
    EXPECT_EQ(QvExtension::WorldRight(rt), Engine::Vector3(12, 20, 0));
    EXPECT_EQ(QvExtension::GetWorldRect(rt), Engine::Rect(8, 19, 4, 2));
    // The local corner includes the transform's own position; with no parent it equals the world
    // corner.
    EXPECT_EQ(QvExtension::GetRtLocalTopLeft(rt), Engine::Vector3(8, 21, 0));
}
