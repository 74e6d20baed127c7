/*
 * Runs a null check on a scene object inside a small state machine and reads the result from the
 * state that is active a few frames later. Each test builds a rig, adds the action to its run
 * state, ties its events to "A" and "B", then wakes the machine and steps frames. One test fixes
 * the object's condition before waking, the other destroys the object while the action is polling.
 */
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectIsNull.h"

#include <gtest/gtest.h>

#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"
#include "QvTools/Fsm/Core/Variables/FsmVariables.h"

namespace Actions = QvTool::Fsm::Actions;

namespace {

class SceneObjectIsNull : public SceneObjectActionTest {};

TEST_F(SceneObjectIsNull, SendsIsNullForMissingOrDestroyedObjects) {
    enum class Setup { Live, Inactive, Destroyed, Unbound };
    struct Case {
        Setup setup;
        const char* expected;
    };
    for (const Case c :
         {Case{Setup::Live, "B"}, Case{Setup::Inactive, "B"}, Case{Setup::Destroyed, "A"}, Case{Setup::Unbound, "A"}}) {
        SCOPED_TRACE(c.expected);
        Rig rig = MakeRig();
        Engine::SceneObject* target = Make("Target");
        auto& action = rig.run->AddAction<Actions::SceneObjectIsNull>();
        action.isNull = Event("A");
        action.isNotNull = Event("B");
        // Unbound keeps the action's default value, which has to count as null just as a destroyed
        // object does.
        if (c.setup != Setup::Unbound) action.sceneObject = target;
        if (c.setup == Setup::Inactive) target->SetActive(false);
        // Destroyed after the assignment, so the action holds a reference to a dead object, not an
        // empty one.
        if (c.setup == Setup::Destroyed) Engine::DestroyImmediate(target);
        Wake(rig);
        Frames(3);
        EXPECT_EQ(rig.Active(), c.expected);
        Engine::DestroyImmediate(rig.host->sceneObject());
    }
}

// Bound to a variable, the test sees the object dying while the state runs.
TEST_F(SceneObjectIsNull, EveryFrameSeesTheObjectDie) {
    // With this rig a finished run state moves on to "Done", so still being in "Run" below shows
    // that the action keeps polling.
    Rig rig = MakeRig(true);
    Engine::SceneObject* target = Make("Target");
    auto& variable = AddVariable<QvTool::Fsm::_FsmVarSceneObject>(rig, "target");
    variable.value = target;
    auto& action = rig.run->AddAction<Actions::SceneObjectIsNull>();
    action.sceneObject.SetFsmVariable(&variable);
    action.isNull = Event("A");
    action.everyFrame = true;
    Wake(rig);
    Frames(4);
    EXPECT_EQ(rig.Active(), "Run");
    Engine::Destroy(target);
    Frames(4);
    EXPECT_EQ(rig.Active(), "A");
}

}  // namespace
