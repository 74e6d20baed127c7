/*
 * Checks the scale-writing action's result and the moment it writes. The first test runs it in a
 * state machine, with and without a source vector, and reads the local scale once the machine is
 * in Done. The second passes the bare action to Timing, with a reset to one and a test for any
 * other scale.
 */
#include "QvTools/Fsm/Actions/Transform/SetScale.h"

#include <gtest/gtest.h>

#include "Engine/Scene/Transform.h"
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"

namespace Actions = QvTool::Fsm::Actions;
using Engine::Vector3;

namespace {

class SetScale : public SceneObjectActionTest {};

TEST_F(SetScale, VectorOrCurrentScaleWithOverrides) {
    struct Case {
        bool useVector;
        Vector3 expected;
    };
    // The override replaces y in both cases: the current (2, 3, 4) becomes (2, 5, 4), and the
    // vector (7, 8, 9) becomes (7, 5, 9).
    for (const Case c : {Case{false, Vector3(2.0f, 5.0f, 4.0f)}, Case{true, Vector3(7.0f, 5.0f, 9.0f)}}) {
        SCOPED_TRACE(c.useVector);
        Rig rig = MakeRig(true);
        Engine::Transform* target = Make("Target")->transform();
        target->SetLocalScale(Vector3(2.0f, 3.0f, 4.0f));
        auto& action = rig.run->AddAction<Actions::SetScale>();
        action.transform = target;
        action.overrideY = 5.0f;
        if (c.useVector) action.vector = Vector3(7.0f, 8.0f, 9.0f);
        Wake(rig);
        Frames(3);
        EXPECT_EQ(rig.Active(), "Done");
        EXPECT_EQ(target->localScale(), c.expected);
        Engine::DestroyImmediate(rig.host->sceneObject());
    }
}

// Unlike the position and rotation writes, the scale is written on enter even with `lateUpdate`.
TEST_F(SetScale, AlwaysWritesOnEnter) {
    struct Case {
        bool everyFrame;
        bool lateUpdate;
        const char* expected;
    };
    // `lateUpdate` alone changes nothing here. With `everyFrame` it moves the repeated writes
    // after the frame, but the first one still comes on enter.
    for (const Case c : {Case{false, false, "enter!"}, Case{false, true, "enter!"}, Case{true, false, "enter update update"},
                         Case{true, true, "enter late late"}}) {
        SCOPED_TRACE(c.expected);
        Engine::Transform* target = Make("Target")->transform();
        Actions::SetScale action;
        action.transform = target;
        action.vector = Vector3(2.0f, 2.0f, 2.0f);
        action.everyFrame = c.everyFrame;
        action.lateUpdate = c.lateUpdate;
        EXPECT_EQ(Timing(action, [&] { target->SetLocalScale(Vector3::one()); },
                         [&] { return target->localScale() != Vector3::one(); }),
                  c.expected);
    }
}

}  // namespace
