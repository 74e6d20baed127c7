// Way paths: Bezier evaluation at the ends and in between, the arc-length table against paths of
// known length and at its end points, the small paths that have no segment, tilt wrapping and the
// hold on a rotation flip.

#include <cmath>

#include "Engine/Render/Camera.h"

#include "QvTools/Tween/Way/WayTest.h"

using Engine::Quaternion;
using Engine::Vector3;
using QvTool::WayBezier;

namespace {

constexpr float kPi = 3.14159265f;
/// Handle length (times the radius) of a cubic Bezier quarter circle.
constexpr float kArc = 0.5522847f;

class WayBezierTest : public WayTest {};

TEST_F(WayBezierTest, SegmentsRunFromPointToPoint) {
    WayBezier* open = MakePath({{Vector3(0, 0, 0), Vector3(0, 3, 0)}, {Vector3(6, 0, 0), Vector3(0, 3, 0)}});
    EXPECT_EQ(open->GetPathPosition(0.0f), Vector3(0, 0, 0));
    EXPECT_EQ(open->GetPathPosition(1.0f), Vector3(6, 0, 0));
    // Bernstein midpoint of (0,0), (0,3), (6,-3), (6,0).
    EXPECT_EQ(open->GetPathPosition(0.5f), Vector3(3, 0, 0));

    WayBezier* loop = MakePath({{Vector3(0, 0, 0), {}}, {Vector3(4, 0, 0), {}}, {Vector3(0, 4, 0), {}}}, true);
    EXPECT_EQ(loop->numberOfCurves(), 3);
    EXPECT_EQ(loop->GetPathPosition(1.0f), Vector3(0, 0, 0));
    EXPECT_EQ(loop->GetPathPosition(2.0f / 3.0f), Vector3(0, 4, 0));
    EXPECT_EQ(loop->GetPathPosition(1.0f / 6.0f), Vector3(2, 0, 0));
    EXPECT_EQ(loop->GetPoint(-1), Point(loop, 2));
    EXPECT_EQ(loop->GetPoint(3), Point(loop, 0));
    EXPECT_EQ(open->GetPoint(5), Point(open, 1));
    EXPECT_EQ(loop->GetPointNumber(0.5f), 1);
}

// The table's total is the chord sum of its samples: exact for a straight line, within 0.5 % of
// the length of a Bezier quarter circle (whose own error is 0.03 % of the radius).
TEST_F(WayBezierTest, ArcLengthOfPathsOfKnownLength) {
    struct Case {
        const char* name;
        std::vector<PointSetup> points;
        float length;
        float tolerance;
    };
    const float r = 5.0f;
    const Case cases[] = {
        {"straight line", {{Vector3(0, 0, 0), Vector3(2, 0, 0)}, {Vector3(10, 0, 0), Vector3(2, 0, 0)}}, 10.0f, 1e-3f},
        {"quarter circle", {{Vector3(r, 0, 0), Vector3(0, kArc * r, 0)}, {Vector3(0, r, 0), Vector3(-kArc * r, 0, 0)}},
         kPi * r / 2.0f, 0.005f * kPi * r / 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WayBezier* path = MakePath(c.points);
        EXPECT_NEAR(path->storedTotalArcLength(), c.length, c.tolerance);
        ASSERT_EQ(path->storedArcLengths().size(), 1u);
        EXPECT_FLOAT_EQ(path->storedArcLengths()[0], path->storedTotalArcLength());
        // A quarter of the length along, whatever the speed along the curve.
        const Vector3 quarter = path->GetPathPosition(path->GetNormalisedT(0.25f));
        if (c.points[0].position.y == 0.0f && c.points[1].position.y == 0.0f) {
            EXPECT_NEAR(quarter.x, 2.5f, 0.01f);
        } else {
            EXPECT_NEAR(std::atan2(quarter.y, quarter.x), kPi / 8.0f, 0.002f);
            EXPECT_NEAR(quarter.magnitude(), r, 0.002f);
        }
    }
}

// The table samples the whole path, so the length fraction 1 is the path's end; fractions outside
// 0..1 are clamped; a path of uniform speed maps fractions to themselves.
TEST_F(WayBezierTest, NormalisedTableReachesBothEnds) {
    WayBezier* path = MakePath({{Vector3(0, 0, 0), {}}, {Vector3(5, 0, 0), {}}, {Vector3(5, 5, 0), {}}});
    path->storedArcLengthArraySize = 600;
    path->RecalculateStoredValues();
    ASSERT_EQ(path->storedArcLengthsFull().size(), 600u);
    EXPECT_FLOAT_EQ(path->storedArcLengthsFull().front(), 0.0f);
    EXPECT_FLOAT_EQ(path->storedArcLengthsFull().back(), path->storedTotalArcLength());
    EXPECT_NEAR(path->storedTotalArcLength(), 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(path->GetNormalisedT(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(path->GetNormalisedT(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(path->GetNormalisedT(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(path->GetNormalisedT(-0.5f), 0.0f);
    EXPECT_EQ(path->GetPathPosition(path->GetNormalisedT(1.0f)), Vector3(5, 5, 0));
    EXPECT_NEAR(path->GetNormalisedT(0.5f), 0.5f, 1e-3f);

    WayBezier* uniform = MakePath({{Vector3(0, 0, 0), Vector3(1, 0, 0)}, {Vector3(3, 0, 0), Vector3(1, 0, 0)}});
    for (float t : {0.1f, 0.5f, 0.9f}) EXPECT_NEAR(uniform->GetNormalisedT(t), t, 1e-3f);
}

// Without a segment there is nothing to interpolate: no points give the path object's own values,
// one point gives that point's; nothing is NaN.
TEST_F(WayBezierTest, PathsWithoutSegmentsGiveTheirOwnValues) {
    WayBezier* empty = MakePath({});
    empty->transform()->SetPosition(Vector3(1, 2, 3));
    WayBezier* single = MakePath({{Vector3(4, 5, 6), {}}});
    QvTool::WayPoint* point = Point(single, 0);
    point->SetTilt(30.0f);
    point->SetFOV(50.0f);
    for (float t : {0.0f, 0.5f, 1.0f, 2.0f}) {
        EXPECT_EQ(empty->GetPathPosition(t), Vector3(1, 2, 3));
        EXPECT_EQ(single->GetPathPosition(t), Vector3(4, 5, 6));
        EXPECT_FLOAT_EQ(single->GetPathTilt(t), 30.0f);
        EXPECT_FLOAT_EQ(single->GetPathFOV(t), 50.0f);
        EXPECT_EQ(single->GetPathRotation(t), point->transform()->rotation());
        EXPECT_FALSE(std::isnan(empty->GetNormalisedT(t)));
        EXPECT_FALSE(std::isnan(single->GetNormalisedT(t)));
    }
    single->loop = true;
    EXPECT_EQ(single->GetPathPosition(0.5f), Vector3(4, 5, 6));
}

TEST_F(WayBezierTest, TiltWrapsOnceIntoAHalfTurnEitherWay) {
    WayBezier* path = MakePath({{Vector3(0, 0, 0), {}}, {Vector3(1, 0, 0), {}}});
    QvTool::WayPoint* point = Point(path, 0);
    const float cases[][2] = {{190, -170}, {-190, 170}, {180, 180}, {45, 45}, {-600, -240}};
    for (const auto& c : cases) {
        point->SetTilt(c[0]);
        EXPECT_FLOAT_EQ(point->tilt(), c[1]) << c[0];
    }
    Point(path, 1)->SetTilt(90.0f);
    point->SetTilt(0.0f);
    EXPECT_FLOAT_EQ(path->GetPathTilt(0.5f), 45.0f);
    EXPECT_FLOAT_EQ(path->GetPathTilt(0.25f), 90.0f * WayBezier::CalculateHermite(0.25f));
}

TEST_F(WayBezierTest, RotationFlipIsHeldForSixCalls) {
    WayBezier* path = MakePath({{Vector3(0, 0, 0), {}}, {Vector3(1, 0, 0), {}}});
    const Quaternion a = Quaternion::Euler(0, 0, 10);
    const Quaternion b = Quaternion::Euler(0, 0, 170);
    Point(path, 0)->transform()->SetRotation(a);
    Point(path, 1)->transform()->SetRotation(b);
    EXPECT_EQ(path->GetPathRotation(0.0f), a);
    for (int call = 0; call < 6; ++call) EXPECT_EQ(path->GetPathRotation(1.0f), a) << call;
    EXPECT_EQ(path->GetPathRotation(1.0f), b);
    EXPECT_EQ(path->overRotate, 0);
    // Between the two the interpolation passes through the middle rotation.
    path->lastRotation = Quaternion::identity();
    EXPECT_LT(Quaternion::Angle(path->GetPathRotation(0.5f), Quaternion::Euler(0, 0, 90)), 0.5f);
}

TEST_F(WayBezierTest, InsertingAndDeletingPointsRebuildsThePath) {
    WayBezier* path = MakePath({{Vector3(0, 0, 0), {}}, {Vector3(10, 0, 0), {}}});
    Engine::SceneObject* middle = path->AddNewPoint(1);
    EXPECT_EQ(middle->name, "bezier control point 1");
    EXPECT_EQ(middle->transform()->position(), Vector3(5, 0, 0));
    EXPECT_EQ(path->numberOfControlPoints(), 3);
    Engine::SceneObject* last = path->AddNewPoint();
    EXPECT_EQ(last->transform()->position(), Vector3(15, 0, 0));
    EXPECT_NEAR(path->storedTotalArcLength(), 15.0f, 1e-3f);
    const Engine::Ref<Engine::SceneObject> lastRef(last);
    path->DeletePoint(3, true);
    EXPECT_FALSE(lastRef);
    Engine::DestroyImmediate(middle);
    EXPECT_EQ(path->numberOfControlPoints(), 2);
    EXPECT_NEAR(path->storedTotalArcLength(), 10.0f, 1e-3f);
    // A point moved by hand rebuilds the table in its next frame.
    Point(path, 1)->transform()->SetPosition(Vector3(20, 0, 0));
    Frames(1);
    EXPECT_NEAR(path->storedTotalArcLength(), 20.0f, 1e-3f);
    path->ResetPath();
    EXPECT_EQ(path->numberOfControlPoints(), 0);
    EXPECT_EQ(path->transform()->childCount(), 0);
}

// An unset field of view is the main camera's, taken at the first read after there is one.
TEST_F(WayBezierTest, UnsetFieldOfViewIsTakenFromTheMainCamera) {
    WayBezier* path = MakePath({{Vector3(0, 0, 0), {}}, {Vector3(1, 0, 0), {}}});
    QvTool::WayPoint* point = Point(path, 0);
    EXPECT_FLOAT_EQ(point->FOV(), 0.0f);
    Engine::SceneObject* go = Engine::SceneObject::Create("Main Camera");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<Engine::Camera>();
    cam->fieldOfView = 50.0f;
    EXPECT_FLOAT_EQ(point->FOV(), 50.0f);
    cam->fieldOfView = 70.0f;
    EXPECT_FLOAT_EQ(point->FOV(), 50.0f);
    EXPECT_FLOAT_EQ(path->GetPathFOV(0.5f), 60.0f);
}

}  // namespace
