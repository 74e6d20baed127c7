/*
 * Checks which points lie inside box, circle and polygon colliders, after the object's position,
 * rotation and scale and the collider's own offset are applied. OverlapPoint is asked directly on
 * a collider, without a search through Physics2D. The polygon's fill rule is tested apart from any
 * object through the static ContainsPoint.
 */
#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/EngineTest.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PolygonCollider2D.h"

using namespace Engine;

namespace {

class Collider2DTest : public EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        // Physics2D holds its colliders in static state, so it is reset to keep one test from
        // affecting the next.
        Physics2D::Reset();
    }
    /// An object placed at (2, 1) turned 90 degrees and scaled (2, 1).
    static SceneObject* Placed() {
        SceneObject* o = SceneObject::Create("Shape");
        o->transform()->SetPosition({2, 1, 5});
        o->transform()->SetEulerAngles({0, 0, 90});
        o->transform()->SetLocalScale({2, 1, 1});
        return o;
    }
};

TEST_F(Collider2DTest, ShapesFollowTheirTransform) {
    auto* box = Placed()->AddComponent<BoxCollider2D>();
    box->size = {1, 1};  // world: 1 wide, 2 tall around (2, 1)
    auto* circle = Placed()->AddComponent<CircleCollider2D>();
    circle->radius = 0.5f;  // world radius 1: the larger scale
    auto* triangle = Placed()->AddComponent<PolygonCollider2D>();
    triangle->points = {{0, 0}, {1, 0}, {0, 1}};  // world: (2,1), (2,3), (1,1)
    triangle->offset = {0, 0};

    // The box spans x 1.5 to 2.5 and y 0 to 2. The circle rejects (2.8, 1.8), which is about 1.13
    // from its centre although it lies within the bounding square. For the triangle, (1, 0) is
    // scaled to (2, 0), turned to (0, 2) and moved to (2, 3).
    const struct {
        const Collider2D* shape;
        Vector2 point;
        bool inside;
    } cases[] = {
        {box, {2, 1}, true},      {box, {2.4f, 1.9f}, true}, {box, {2.6f, 1}, false}, {box, {2, 2.1f}, false},
        {circle, {2, 1.95f}, true}, {circle, {2.95f, 1}, true}, {circle, {2.8f, 1.8f}, false},
        {triangle, {1.8f, 1.5f}, true}, {triangle, {2.2f, 1.5f}, false}, {triangle, {1.2f, 2.5f}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shape->OverlapPoint(c.point), c.inside) << c.shape->GetType().name << " at " << c.point.x << "," << c.point.y;
}

TEST_F(Collider2DTest, OffsetMovesTheShape) {
    SceneObject* o = SceneObject::Create("Box");
    auto* box = o->AddComponent<BoxCollider2D>();
    box->offset = {3, 0};
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    EXPECT_TRUE(box->OverlapPoint({3.4f, 0.4f}));
}

TEST_F(Collider2DTest, PolygonFillsByEvenOdd) {
    // A bow tie: two triangles meeting at the origin.
    const std::vector<Vector2> bowTie{{-1, -1}, {1, 1}, {1, -1}, {-1, 1}};
    // A ray to the right from (0.8, 0) crosses one edge, x = 1, so the point is inside. From (0,
    // 0.8) it crosses the diagonal and x = 1, an even number, so that point is outside.
    EXPECT_TRUE(PolygonCollider2D::ContainsPoint(bowTie, {0.8f, 0}));
    EXPECT_TRUE(PolygonCollider2D::ContainsPoint(bowTie, {-0.8f, 0}));
    EXPECT_FALSE(PolygonCollider2D::ContainsPoint(bowTie, {0, 0.8f}));
    // Two points enclose no area, so even a point on the line between them is not contained.
    EXPECT_FALSE(PolygonCollider2D::ContainsPoint({{0, 0}, {1, 1}}, {0.5f, 0.5f}));
}

TEST_F(Collider2DTest, DisabledOrInactiveCollidersOverlapNothing) {
    SceneObject* o = SceneObject::Create("Box");
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetEnabled(false);
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    // Enabled again first, so the next result depends on the inactive object alone.
    box->SetEnabled(true);
    o->SetActive(false);
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
}

}  // namespace
