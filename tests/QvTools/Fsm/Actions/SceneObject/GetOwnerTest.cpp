/*
 * Binds the action's output to a scene-object variable, runs the machine to "Done" and checks that
 * the variable then holds the very object that carries the machine, compared by pointer.
 */
#include "QvTools/Fsm/Actions/SceneObject/GetOwner.h"

#include <gtest/gtest.h>

#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"
#include "QvTools/Fsm/Core/Variables/FsmVariables.h"

namespace Actions = QvTool::Fsm::Actions;

namespace {

class GetOwner : public SceneObjectActionTest {};

TEST_F(GetOwner, StoresTheHostObject) {
    Rig rig = MakeRig(true);
    auto& variable = AddVariable<QvTool::Fsm::_FsmVarSceneObject>(rig, "owner");
    rig.run->AddAction<Actions::GetOwner>().storeSceneObject.SetFsmVariable(&variable);
    Wake(rig);
    Frames(3);
    EXPECT_EQ(variable.value.Get(), rig.host->sceneObject());
    EXPECT_EQ(rig.Active(), "Done");
}

}  // namespace
