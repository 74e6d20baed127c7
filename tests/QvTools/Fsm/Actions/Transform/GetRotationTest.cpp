/*
 * Runs the rotation-reading action inside a small state machine and checks the quaternion, the
 * vector and the z angle it stores. Each pass builds a rig and a turned child under a turned
 * parent, binds three variables as outputs, wakes the rig and steps three frames. The outputs are
 * read after that, when the rig must already be in Done.
 */
#include "QvTools/Fsm/Actions/Transform/GetRotation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Scene/Transform.h"
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"
#include "QvTools/Fsm/Core/Variables/FsmVariables.h"

namespace Actions = QvTool::Fsm::Actions;
using Actions::Space;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

class GetRotation : public SceneObjectActionTest {};

// Under a parent turned 30 degrees about z, the world angles add the parent's turn.
TEST_F(GetRotation, ReadsWorldOrLocalAnglesAndTheirRotation) {
    struct Case {
        Space space;
        Vector3 expected;
    };
    // Both turns are about z, so the angles simply add: 30 + 20 = 50 in world space, and the
    // child's own 20 in self space.
    for (const Case c : {Case{Space::World, Vector3(0.0f, 0.0f, 50.0f)}, Case{Space::Self, Vector3(0.0f, 0.0f, 20.0f)}}) {
        SCOPED_TRACE(static_cast<int>(c.space));
        Rig rig = MakeRig(true);
        Engine::SceneObject* parent = Make("Parent");
        parent->transform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 30.0f));
        Engine::Transform* target = Make("Target", parent)->transform();
        target->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 20.0f));
        auto& quaternion = AddVariable<QvTool::Fsm::_FsmVarQuaternion>(rig, "q");
        auto& vector = AddVariable<QvTool::Fsm::_FsmVarVector3>(rig, "v");
        auto& zAngle = AddVariable<QvTool::Fsm::_FsmVarFloat>(rig, "z");
        auto& action = rig.run->AddAction<Actions::GetRotation>();
        action.transform = target;
        action.space = c.space;
        action.quaternion.SetFsmVariable(&quaternion);
        action.vector.SetFsmVariable(&vector);
        action.zAngle.SetFsmVariable(&zAngle);
        Wake(rig);
        Frames(3);
        EXPECT_NEAR(vector.value.z, c.expected.z, 1e-3f);
        EXPECT_NEAR(zAngle.value, c.expected.z, 1e-3f);
        // q and -q are the same turn, hence the absolute value. For unit quaternions the dot is
        // the cosine of half the angle between them, so 0.99999 allows about half a degree.
        EXPECT_GT(std::abs(glm::dot(glm::quat(quaternion.value), glm::quat(Quaternion::Euler(c.expected)))), 0.99999f);
        EXPECT_EQ(rig.Active(), "Done");
        Engine::DestroyImmediate(rig.host->sceneObject());
        Engine::DestroyImmediate(parent);
    }
}

}  // namespace
