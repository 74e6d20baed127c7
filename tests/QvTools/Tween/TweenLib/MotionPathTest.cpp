// Motion paths: the spline's length against paths of known length, the look-up curves, and the
// followers placed on open and looping paths (alone, facing, and as a group).

#include <cmath>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/TweenLib/CatmullRomSpline.h"
#include "QvTools/Tween/TweenLib/MotionPath/MotionPath.h"
#include "QvTools/Tween/TweenLib/MotionPath/MotionPathFollowCtrller.h"
#include "QvTools/Tween/TweenLib/MotionPath/MotionPathFollower.h"
#include "QvTools/Tween/TweenLib/MotionPath/MotionPathRotFollower.h"
#include "QvTools/Tween/TweenTest.h"

using Engine::Vector3;
using QvTool::MotionPath;

namespace {

constexpr float kPi = 3.14159265f;

class MotionPathTest : public TweenTest {
protected:
    static MotionPath* Path(std::vector<Vector3> points) {
        auto* path = Engine::SceneObject::Create("Path")->AddComponent<MotionPath>();
        path->controlPoints = std::move(points);
        path->Init();
        return path;
    }
    /// A square loop of side 4 from the origin, closed by repeating its first point.
    static MotionPath* Square() {
        return Path({Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 4, 0), Vector3(0, 4, 0), Vector3(0, 0, 0)});
    }
    static std::vector<Vector3> QuarterCircle(float r, int points) {
        std::vector<Vector3> out;
        for (int i = 0; i < points; ++i) {
            const float a = kPi / 2.0f * static_cast<float>(i) / static_cast<float>(points - 1);
            out.emplace_back(r * std::cos(a), r * std::sin(a), 0.0f);
        }
        return out;
    }
};

TEST_F(MotionPathTest, LengthOfPathsOfKnownLength) {
    EXPECT_NEAR(Path({Vector3(0, 0, 0), Vector3(10, 0, 0)})->length(), 10.0f, 1e-3f);
    EXPECT_NEAR(Path({Vector3(0, 0, 0), Vector3(3, 0, 0), Vector3(10, 0, 0)})->length(), 10.0f, 1e-3f);
    const float quarter = kPi * 5.0f / 2.0f;
    EXPECT_NEAR(Path(QuarterCircle(5.0f, 7))->length(), quarter, 0.005f * quarter);
    // Fewer than two points: the default path, 10 apart along local z.
    MotionPath* defaulted = Path({Vector3(1, 1, 1)});
    EXPECT_EQ(defaulted->controlPoints, (std::vector<Vector3>{Vector3(0, 0, -5), Vector3(0, 0, 5)}));
    EXPECT_NEAR(defaulted->length(), 10.0f, 1e-3f);
}

// The length fraction maps to the point that far along, however unevenly the points are spaced;
// the directions are unit tangents, keyed at both ends only on a loop.
TEST_F(MotionPathTest, LookUpCurvesGiveConstantSpeedAndDirection) {
    MotionPath* line = Path({Vector3(0, 0, 0), Vector3(3, 0, 0), Vector3(10, 0, 0)});
    EXPECT_FALSE(line->looping);
    for (float u : {0.0f, 0.25f, 0.5f, 1.0f}) EXPECT_NEAR(line->PointOnNormalizedPath(u).x, 10.0f * u, 0.05f) << u;
    EXPECT_EQ(line->NormalOnNormalizedPath(0.5f), Vector3(1, 0, 0));

    MotionPath* circle = Path(QuarterCircle(5.0f, 7));
    const Vector3 third = circle->PointOnNormalizedPath(1.0f / 3.0f);
    EXPECT_NEAR(std::atan2(third.y, third.x), kPi / 6.0f, 0.01f);
    EXPECT_NEAR(circle->NormalOnNormalizedPath(0.5f).magnitude(), 1.0f, 1e-3f);

    MotionPath* square = Square();
    EXPECT_TRUE(square->looping);
    EXPECT_EQ(square->xLUT.keys().front().time, 0.0f);
    EXPECT_EQ(square->xLUT.keys().back().time, 1.0f);
    EXPECT_EQ(square->NormalOnPath(0.0f), square->NormalOnPath(1.0f));

    struct Samples {
        int samples;
        int keys;
    };
    for (Samples c : {Samples{1, 3}, Samples{2, 3}, Samples{3, 4}, Samples{10, 11}}) {
        MotionPath* path = Engine::SceneObject::Create("Samples")->AddComponent<MotionPath>();
        path->samples = c.samples;
        path->controlPoints = {Vector3(0, 0, 0), Vector3(2, 0, 0)};
        path->Rebuild();
        EXPECT_EQ(path->uvLUT.length(), c.keys) << c.samples;
    }
}

TEST_F(MotionPathTest, CoincidentPointsGiveNoNaNAndNoMotion) {
    MotionPath* dot = Path({Vector3(2, 2, 0), Vector3(2, 2, 0), Vector3(2, 2, 0)});
    EXPECT_FLOAT_EQ(dot->length(), 0.0f);
    EXPECT_EQ(dot->PointOnNormalizedPath(0.5f), Vector3(2, 2, 0));
    EXPECT_FALSE(std::isnan(dot->NormalOnNormalizedPath(0.5f).x));
    auto* follower = Engine::SceneObject::Create("Follower")->AddComponent<QvTool::MotionPathFollower>();
    follower->motionPath = dot;
    follower->speed = 5.0f;
    Frames(10);
    EXPECT_FLOAT_EQ(follower->uv, 0.0f);
    EXPECT_TRUE(follower->enabled());
}

// Speed 5 on a path 10 long: half way after 1 s of physics steps; on an open path it stops, placed
// at the end, on the step that passes it; on a loop it goes round.
TEST_F(MotionPathTest, FollowerOnOpenAndLoopingPaths) {
    auto make = [](MotionPath* path, bool loop) {
        auto* f = Engine::SceneObject::Create("Follower")->AddComponent<QvTool::MotionPathFollower>();
        f->motionPath = path;
        f->speed = 5.0f;
        f->loop = loop;
        return f;
    };
    QvTool::MotionPathFollower* open = make(Path({Vector3(0, 0, 0), Vector3(10, 0, 0)}), false);
    Frames(60);
    EXPECT_NEAR(open->transform()->position().x, 5.0f, 0.15f);
    Frames(62);
    EXPECT_FALSE(open->enabled());
    EXPECT_GT(open->uv, 1.0f);
    EXPECT_EQ(open->transform()->position(), Vector3(10, 0, 0));

    MotionPath* square = Square();
    QvTool::MotionPathFollower* round = make(square, true);
    round->speed = square->length();
    Frames(75);
    EXPECT_TRUE(round->enabled());
    EXPECT_GE(round->uv, 0.0f);
    EXPECT_LT(round->uv, 1.0f);
    EXPECT_NEAR(round->uv, 0.25f, 0.02f);
    EXPECT_NEAR(round->transform()->position().x, 4.0f, 0.4f);
    EXPECT_NEAR(round->transform()->position().y, 0.0f, 0.4f);
}

TEST_F(MotionPathTest, FacingFollowsTheDirectionOfTravel) {
    MotionPath* up = Path({Vector3(0, 0, 0), Vector3(0, 10, 0)});
    auto* rot = Engine::SceneObject::Create("Facing")->AddComponent<QvTool::MotionPathRotFollower>();
    rot->motionPath = up;
    struct Case {
        bool forward;
        float xScale;
        float angel;
        float z;
    };
    for (Case c : {Case{true, 1, 0, 90}, Case{false, 1, 0, 270}, Case{true, -1, 0, 270}, Case{true, 1, -90, 0}}) {
        rot->transform()->SetLocalScale(Vector3(c.xScale, 1, 1));
        rot->angelWithRight = c.angel;
        rot->Follow(0.5f, c.forward);
        EXPECT_NEAR(rot->transform()->eulerAngles().z, c.z, 1e-3f) << c.forward << " " << c.xScale << " " << c.angel;
    }
    rot->motionPath = Path({Vector3(0, 0, 0), Vector3(10, 0, 0)});
    rot->transform()->SetLocalScale(Vector3(1, 1, 1));
    rot->is2d = false;
    rot->Follow(0.5f, false);
    EXPECT_EQ(rot->transform()->forward(), Vector3(-1, 0, 0));
}

// Snapped onto an open path, a follower at its start stays at the start, not at its end; the group
// then moves together by the same length fraction.
TEST_F(MotionPathTest, GroupKeepsItsSpacingAlongTheOpenPath) {
    auto* group = Engine::SceneObject::Create("Group")->AddComponent<QvTool::MotionPathFollowCtrller>();
    group->motionPath = Path({Vector3(0, 0, 0), Vector3(10, 0, 0)});
    Frames(1);
    Engine::Transform* atStart = Engine::SceneObject::Create("A")->transform();
    Engine::Transform* nearMiddle = Engine::SceneObject::Create("B")->transform();
    atStart->SetPosition(Vector3(-1, 1, 0));
    nearMiddle->SetPosition(Vector3(5.02f, -2, 0));
    group->follower = {{atStart, 0.0f}, {nearMiddle, 0.0f}};
    group->CalcStartUv();
    EXPECT_EQ(atStart->position(), Vector3(0, 0, 0));
    EXPECT_EQ(nearMiddle->position(), Vector3(5, 0, 0));
    group->SetUv(0.0f);
    EXPECT_EQ(atStart->position(), Vector3(0, 0, 0));
    group->curUv = 0.25f;
    Frames(1);
    EXPECT_NEAR(atStart->position().x, 2.5f, 1e-3f);
    EXPECT_NEAR(nearMiddle->position().x, 7.5f, 1e-3f);

    struct Wrap {
        float uv;
        float expected;
    };
    for (Wrap c : {Wrap{-0.25f, 0.75f}, Wrap{1.25f, 0.25f}, Wrap{0.5f, 0.5f}, Wrap{-1.75f, 0.25f}})
        EXPECT_FLOAT_EQ(QvTool::MotionPathFollowCtrller::NormalizeUv(c.uv), c.expected) << c.uv;
}

}  // namespace
