#include "QvTools/Fsm/Actions/SceneObject/SceneObjectBase.h"

#include <gtest/gtest.h>

#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"
#include "QvTools/Fsm/Actions/SceneObject/SetActive.h"

namespace Actions = QvTool::Fsm::Actions;

namespace {

class SceneObjectBase : public SceneObjectActionTest {};

// The editor's reset makes the target a constant holding the host's own object.
TEST_F(SceneObjectBase, ResetTargetsTheHostObject) {
    Rig rig = MakeRig();
    auto& action = rig.run->AddAction<Actions::SetActive>();
    action.active = true;
    EXPECT_TRUE(action.sceneObject.IsNone());
    Wake(rig);
    Frames(2);
    action.Reset();
    EXPECT_FALSE(action.sceneObject.IsNone());
    EXPECT_EQ(action.Target(), rig.host->sceneObject());
}

}  // namespace
