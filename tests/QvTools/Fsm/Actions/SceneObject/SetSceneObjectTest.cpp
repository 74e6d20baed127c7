/*
 * Stores a scene object in a machine variable through an action, then checks that the variable
 * holds the very same object and that the finished action let the machine reach "Done"; the
 * variable must be bound before the machine wakes.
 */
#include "QvTools/Fsm/Actions/SceneObject/SetSceneObject.h"

#include <gtest/gtest.h>

#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"
#include "QvTools/Fsm/Core/Variables/FsmVariables.h"

namespace Actions = QvTool::Fsm::Actions;

namespace {

class SetSceneObject : public SceneObjectActionTest {};

TEST_F(SetSceneObject, CopiesTheObjectIntoTheVariable) {
    Rig rig = MakeRig(true);
    Engine::SceneObject* target = Make("Target");
    auto& variable = AddVariable<QvTool::Fsm::_FsmVarSceneObject>(rig, "stored");
    auto& action = rig.run->AddAction<Actions::SetSceneObject>();
    action.sceneObject = target;
    action.variable.SetFsmVariable(&variable);
    Wake(rig);
    Frames(3);
    EXPECT_EQ(variable.value.Get(), target);
    EXPECT_EQ(rig.Active(), "Done");
}

}  // namespace
