// The path-follower action in a machine at 60 frames a second: a straight path 10 long at speed 5
// once (constant speed, ends facing forward), looping and ping-pong (facing back on the way back);
// the length taken from the points actually followed; points taken afresh on each entry; the delay;
// the paths with nothing to follow.

#include "QvTools/Fsm/Actions/TweenLib/TweenLibMovePath.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Engine/Scene/Transform.h"
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"

namespace Actions = QvTool::Fsm::Actions;
using Engine::Vector3;
using QvTool::LoopType;

namespace {

class TweenLibMovePath : public SceneObjectActionTest {
protected:
    struct Setup {
        Rig rig;
        Actions::TweenLibMovePath* action = nullptr;
        Engine::Transform* owner = nullptr;
    };
    /// The action on a new owner over the points (0,0,0) and (10,0,0), entered.
    Setup Enter(LoopType loopType, bool followRot = false) {
        Setup s;
        s.rig = MakeRig(true);
        s.owner = Make("Owner")->transform();
        s.action = &s.rig.run->AddAction<Actions::TweenLibMovePath>();
        s.action->moveOwner = s.owner;
        s.action->listVectors = std::vector<Vector3>{Vector3(0, 0, 0), Vector3(10, 0, 0)};
        s.action->loopType = loopType;
        s.action->followRot = followRot;
        Wake(s.rig);
        while (!s.action->Entered && !s.action->finished) Frames(1);
        return s;
    }
    static float X(const Setup& s) { return s.owner->position().x; }
    static float Z(const Setup& s) { return s.owner->eulerAngles().z; }
};

TEST_F(TweenLibMovePath, OnceMovesAtConstantSpeedAndEndsFacingForward) {
    Setup s = Enter(LoopType::none, true);
    EXPECT_FLOAT_EQ(s.action->sp, 0.5f);
    EXPECT_EQ(s.owner->position(), Vector3(0, 0, 0));
    for (int second = 1; second <= 2; ++second) {
        Frames(30);
        EXPECT_NEAR(X(s), 5.0f * (second - 0.5f), 0.1f);
        Frames(30);
        EXPECT_NEAR(X(s), 5.0f * second, 0.1f);
    }
    Frames(3);
    EXPECT_TRUE(s.action->finished);
    EXPECT_EQ(s.rig.Active(), "Done");
    EXPECT_EQ(s.owner->position(), Vector3(10, 0, 0));
    EXPECT_TRUE(s.action->curIsForward);
    EXPECT_NEAR(Z(s), 0.0f, 1e-3f);
}

TEST_F(TweenLibMovePath, LoopWrapsAndPingPongFacesBackOnTheWayBack) {
    Setup loop = Enter(LoopType::loop);
    Frames(150);
    EXPECT_NEAR(X(loop), 2.5f, 0.1f);
    EXPECT_FALSE(loop.action->finished);
    Engine::DestroyImmediate(loop.rig.host->sceneObject());

    Setup ping = Enter(LoopType::pingPong, true);
    Frames(60);
    EXPECT_NEAR(Z(ping), 0.0f, 1e-3f);
    Frames(90);
    EXPECT_FALSE(ping.action->curIsForward);
    EXPECT_NEAR(X(ping), 7.5f, 0.1f);
    EXPECT_NEAR(Z(ping), 180.0f, 1e-3f);
    Frames(120);
    EXPECT_TRUE(ping.action->curIsForward);
    // Each turn drops the step's overshoot.
    EXPECT_NEAR(X(ping), 2.5f, 0.25f);
    EXPECT_FALSE(ping.action->finished);
}

// Transforms plus offsets of the same count: the speed comes from the points followed (10 long),
// not from the offsets alone (0 long). Moved transforms are followed on the next entry.
TEST_F(TweenLibMovePath, FollowsTheCombinedPointsTakenAtEachEntry) {
    Rig rig = MakeRig();
    Engine::Transform* owner = Make("Owner")->transform();
    Engine::Transform* a = Make("A")->transform();
    Engine::Transform* b = Make("B")->transform();
    Engine::Transform* offset = Make("Offset")->transform();
    b->SetPosition(Vector3(10, 0, 0));
    offset->SetPosition(Vector3(0, 3, 0));
    auto& action = rig.run->AddAction<Actions::TweenLibMovePath>();
    action.moveOwner = owner;
    action.listTargets = std::vector<Engine::Ref<Engine::Transform>>{a, b};
    action.listVectors = std::vector<Vector3>{Vector3(0, 0, 0), Vector3(0, 0, 0)};
    action.offsetTarget = offset;
    Wake(rig);
    while (!action.Entered) Frames(1);
    EXPECT_FLOAT_EQ(action.sp, 0.5f);
    Frames(60);
    EXPECT_NEAR(owner->position().x, 5.0f, 0.1f);
    EXPECT_FLOAT_EQ(owner->position().y, 3.0f);

    b->SetPosition(Vector3(20, 0, 0));
    action.DoExit();
    action.DoEnter(*rig.run);
    EXPECT_FLOAT_EQ(action.sp, 0.25f);
    Frames(60);
    EXPECT_NEAR(owner->position().x, 5.0f, 0.1f);
    EXPECT_EQ(action.controlPoints().back(), Vector3(20, 3, 0));
}

TEST_F(TweenLibMovePath, DelayKeepsTheOwnerWhereItIsThenStartsAtTheStart) {
    Rig rig = MakeRig();
    Engine::Transform* owner = Make("Owner")->transform();
    owner->SetPosition(Vector3(-4, -4, 0));
    auto& action = rig.run->AddAction<Actions::TweenLibMovePath>();
    action.moveOwner = owner;
    action.listVectors = std::vector<Vector3>{Vector3(0, 0, 0), Vector3(10, 0, 0)};
    action.delay = 1.0f;
    Wake(rig);
    while (!action.Entered) Frames(1);
    Frames(55);
    EXPECT_TRUE(action.isDelaing);
    EXPECT_EQ(owner->position(), Vector3(-4, -4, 0));
    Frames(10);
    EXPECT_FALSE(action.isDelaing);
    EXPECT_NEAR(owner->position().x, 0.0f, 0.45f);
    EXPECT_FLOAT_EQ(owner->position().y, 0.0f);
}

// No owner, one point, or points that all coincide: nothing to follow, so the action finishes on
// entry and nothing moves or turns NaN.
TEST_F(TweenLibMovePath, NothingToFollowFinishesOnEntry) {
    struct Case {
        const char* name;
        bool owner;
        std::vector<Vector3> points;
    };
    const Case cases[] = {
        {"no owner", false, {Vector3(0, 0, 0), Vector3(10, 0, 0)}},
        {"one point", true, {Vector3(10, 0, 0)}},
        {"coincident", true, {Vector3(1, 1, 0), Vector3(1, 1, 0), Vector3(1, 1, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig = MakeRig(true);
        Engine::Transform* owner = Make("Owner")->transform();
        owner->SetPosition(Vector3(7, 7, 0));
        auto& action = rig.run->AddAction<Actions::TweenLibMovePath>();
        if (c.owner) action.moveOwner = owner;
        action.listVectors = c.points;
        Wake(rig);
        Frames(3);
        EXPECT_TRUE(action.finished);
        EXPECT_EQ(rig.Active(), "Done");
        EXPECT_EQ(owner->position(), Vector3(7, 7, 0));
        EXPECT_FALSE(std::isnan(action.sp));
        Engine::DestroyImmediate(rig.host->sceneObject());
    }
}

}  // namespace
