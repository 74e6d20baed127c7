/*
 * Reads a transform's position into machine variables through an action, once as a whole vector
 * and once as separate components. The shared helper places a child under a shifted parent, so
 * that world and local positions differ, and binds all four results before the machine wakes. One
 * test compares both spaces after a single read, the other moves the target while the action keeps
 * reading.
 */
#include "QvTools/Fsm/Actions/Transform/GetPosition.h"

#include <gtest/gtest.h>

#include "Engine/Scene/Transform.h"
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"
#include "QvTools/Fsm/Core/Variables/FsmVariables.h"

namespace Actions = QvTool::Fsm::Actions;
using Actions::Space;
using Engine::Vector3;

namespace {

class GetPosition : public SceneObjectActionTest {
protected:
    // Plain pointers to variables added to the rig's machine; nothing is owned here. Components()
    // joins the three floats, so they can be compared with the same expected vector as the whole
    // result.
    struct Results {
        QvTool::Fsm::_FsmVarVector3* vector;
        QvTool::Fsm::_FsmVarFloat* x;
        QvTool::Fsm::_FsmVarFloat* y;
        QvTool::Fsm::_FsmVarFloat* z;
        Vector3 Components() const { return Vector3(x->value, y->value, z->value); }
    };
    /// "Target" at local (1, 2, 3) under "Parent" at (10, 0, 0), read into the variables of Results.
    static Results Read(const Rig& rig, Actions::GetPosition& action, Engine::Transform*& target) {
        Engine::SceneObject* parent = Make("Parent");
        parent->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
        // Handed back through the reference parameter, so the caller can move the target later.
        target = Make("Target", parent)->transform();
        target->SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
        Results results{&AddVariable<QvTool::Fsm::_FsmVarVector3>(rig, "v"), &AddVariable<QvTool::Fsm::_FsmVarFloat>(rig, "x"),
                        &AddVariable<QvTool::Fsm::_FsmVarFloat>(rig, "y"), &AddVariable<QvTool::Fsm::_FsmVarFloat>(rig, "z")};
        action.transform = target;
        action.vector.SetFsmVariable(results.vector);
        action.x.SetFsmVariable(results.x);
        action.y.SetFsmVariable(results.y);
        action.z.SetFsmVariable(results.z);
        return results;
    }
};

TEST_F(GetPosition, ReadsTheWorldOrLocalPositionIntoEveryResult) {
    for (Space space : {Space::World, Space::Self}) {
        SCOPED_TRACE(static_cast<int>(space));
        Rig rig = MakeRig(true);
        auto& action = rig.run->AddAction<Actions::GetPosition>();
        action.space = space;
        Engine::Transform* target = nullptr;
        const Results results = Read(rig, action, target);
        Wake(rig);
        Frames(3);
        // The parent at x = 10 adds to the local x of 1, giving 11 in world space; y and z are the
        // same in both.
        const Vector3 expected = space == Space::World ? Vector3(11.0f, 2.0f, 3.0f) : Vector3(1.0f, 2.0f, 3.0f);
        EXPECT_EQ(results.vector->value, expected);
        EXPECT_EQ(results.Components(), expected);
        EXPECT_EQ(rig.Active(), "Done");
        // The results are checked before the host is destroyed, since they point at variables of
        // its machine.
        Engine::DestroyImmediate(rig.host->sceneObject());
    }
}

TEST_F(GetPosition, EveryFrameFollowsTheTransform) {
    Rig rig = MakeRig(true);
    auto& action = rig.run->AddAction<Actions::GetPosition>();
    action.everyFrame = true;
    Engine::Transform* target = nullptr;
    const Results results = Read(rig, action, target);
    Wake(rig);
    Frames(3);
    // A world position: under the parent at x = 10 the local x becomes -14, so the expected -4
    // also shows that the default space is World.
    target->SetPosition(Vector3(-4.0f, 0.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(results.vector->value, Vector3(-4.0f, 0.0f, 0.0f));
    // An action that reads every frame does not finish by itself, which keeps the rig in "Run"
    // instead of "Done".
    EXPECT_FALSE(action.finished);
    EXPECT_EQ(rig.Active(), "Run");
}

}  // namespace
