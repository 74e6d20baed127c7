/*
 * Checks that the scale-reading action stores either the scale combined with the parent's or the
 * child's own. Each pass builds a scaled child under a scaled parent, binds a vector and a y
 * output, and lets the machine run to Done before comparing. The x and z outputs stay unbound, so
 * the action must also finish with some outputs missing.
 */
#include "QvTools/Fsm/Actions/Transform/GetScale.h"

#include <gtest/gtest.h>

#include "Engine/Scene/Transform.h"
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"
#include "QvTools/Fsm/Core/Variables/FsmVariables.h"

namespace Actions = QvTool::Fsm::Actions;
using Actions::Space;
using Engine::Vector3;

namespace {

class GetScale : public SceneObjectActionTest {};

TEST_F(GetScale, ReadsTheLossyOrLocalScale) {
    struct Case {
        Space space;
        Vector3 expected;
    };
    // The parent's 2 multiplies each component in world space: (3, 1, 0.5) becomes (6, 2, 1). Self
    // space leaves it as set.
    for (const Case c : {Case{Space::World, Vector3(6.0f, 2.0f, 1.0f)}, Case{Space::Self, Vector3(3.0f, 1.0f, 0.5f)}}) {
        SCOPED_TRACE(static_cast<int>(c.space));
        Rig rig = MakeRig(true);
        Engine::SceneObject* parent = Make("Parent");
        parent->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
        Engine::Transform* target = Make("Target", parent)->transform();
        target->SetLocalScale(Vector3(3.0f, 1.0f, 0.5f));
        auto& vector = AddVariable<QvTool::Fsm::_FsmVarVector3>(rig, "v");
        auto& y = AddVariable<QvTool::Fsm::_FsmVarFloat>(rig, "y");
        auto& action = rig.run->AddAction<Actions::GetScale>();
        action.transform = target;
        action.space = c.space;
        action.vector.SetFsmVariable(&vector);
        action.yScale.SetFsmVariable(&y);
        Wake(rig);
        Frames(3);
        EXPECT_EQ(vector.value, c.expected);
        EXPECT_FLOAT_EQ(y.value, c.expected.y);
        EXPECT_EQ(rig.Active(), "Done");
        Engine::DestroyImmediate(rig.host->sceneObject());
        Engine::DestroyImmediate(parent);
    }
}

}  // namespace
