/*
 * Checks how far the moving action shifts its target, in which direction, and at which point of
 * the frame. Unlike a position write, a move adds to where the target already is, so the start
 * matters: the first test measures from the position after entry, and the others start at zero.
 * The first two tests run in a state machine, one continuous and one finishing after a single
 * move. The last passes the bare action to Timing.
 */
#include "QvTools/Fsm/Actions/Transform/Translate.h"

#include <gtest/gtest.h>

#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"

namespace Actions = QvTool::Fsm::Actions;
using Actions::Space;
using Engine::Vector3;

namespace {

class Translate : public SceneObjectActionTest {};

TEST_F(Translate, PerSecondEveryFrameMovesByVectorPerSecondAndNeverFinishes) {
    Rig rig = MakeRig(true);
    Engine::Transform* target = Make("Target")->transform();
    auto& action = rig.run->AddAction<Actions::Translate>();
    action.transform = target;
    action.vector = Vector3(3.0f, 0.0f, 0.0f);
    action.perSecond = true;
    action.everyFrame = true;
    Wake(rig);
    while (!action.Entered) Frames(1);
    // Time and position are taken together after entry, so the frames spent on waking the machine
    // do not count towards the distance.
    const double start = Engine::Time::time;
    const float startX = target->position().x;
    Frames(60);
    EXPECT_NEAR(target->position().x - startX, 3.0f * static_cast<float>(Engine::Time::time - start), 1e-4f);
    // At 60 frames a second, 60 frames cover 3 units. The slack is one frame's step, 3 / 60 =
    // 0.05, for a move already made by the time the measuring began.
    EXPECT_NEAR(target->position().x, 3.0f, 3.0f / 60.0f + 1e-4f);
    EXPECT_FALSE(action.finished);
    EXPECT_EQ(rig.Active(), "Run");
}

// In its own space the move follows the transform's rotation (not its scale); overrides replace
// components of `vector`, or of zero when it is unbound.
TEST_F(Translate, MovesOnceInTheChosenSpace) {
    struct Case {
        const char* name;
        Space space;
        bool useVector;
        Vector3 expected;
    };
    // The override turns the vector (1, 2, 0) into (1, 5, 0). A quarter turn about z maps (x, y)
    // to (-y, x), so in self space the move is (-5, 1, 0); the scale of 2 would have doubled it if
    // it counted.
    const Case cases[] = {
        {"world", Space::World, true, Vector3(1.0f, 5.0f, 0.0f)},
        {"self", Space::Self, true, Vector3(-5.0f, 1.0f, 0.0f)},
        {"override of zero", Space::World, false, Vector3(0.0f, 5.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig = MakeRig(true);
        Engine::Transform* target = Make("Target")->transform();
        target->SetEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
        target->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
        auto& action = rig.run->AddAction<Actions::Translate>();
        action.transform = target;
        action.space = c.space;
        if (c.useVector) action.vector = Vector3(1.0f, 2.0f, 0.0f);
        action.yOverride = 5.0f;
        Wake(rig);
        Frames(3);
        EXPECT_EQ(rig.Active(), "Done");
        EXPECT_EQ(target->position(), c.expected);
        Engine::DestroyImmediate(rig.host->sceneObject());
    }
}

TEST_F(Translate, MovesOnEnterEachFrameAfterTheFrameOrInThePhysicsStep) {
    struct Case {
        bool everyFrame;
        bool lateUpdate;
        bool fixedUpdate;
        const char* expected;
    };
    // The physics step is tried both once and repeated, but not together with `lateUpdate`.
    const Case cases[] = {
        {false, false, false, "enter!"},     {true, false, false, "update update"}, {false, true, false, "late!"},
        {true, true, false, "late late"},    {false, false, true, "fixed!"},        {true, false, true, "fixed fixed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Engine::Transform* target = Make("Target")->transform();
        Actions::Translate action;
        action.transform = target;
        action.vector = Vector3(1.0f, 0.0f, 0.0f);
        action.everyFrame = c.everyFrame;
        action.lateUpdate = c.lateUpdate;
        action.fixedUpdate = c.fixedUpdate;
        // The reset puts the target back at zero, so a later move shows as a nonzero position and
        // does not pile up on earlier ones.
        EXPECT_EQ(Timing(action, [&] { target->SetPosition(Vector3::zero()); },
                         [&] { return target->position() != Vector3::zero(); }),
                  c.expected);
    }
}

}  // namespace
