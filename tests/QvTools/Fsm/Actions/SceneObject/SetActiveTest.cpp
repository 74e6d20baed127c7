/*
 * Switches the active flag of a scene object through an action and checks that the machine then
 * moves on to "Done". The action runs once after waking, both with a live object and with one
 * destroyed beforehand.
 */
#include "QvTools/Fsm/Actions/SceneObject/SetActive.h"

#include <gtest/gtest.h>

#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"

namespace Actions = QvTool::Fsm::Actions;

namespace {

class SetActive : public SceneObjectActionTest {};

TEST_F(SetActive, SetsTheOwnFlagAndFinishes) {
    for (bool active : {false, true}) {
        SCOPED_TRACE(active);
        Rig rig = MakeRig(true);
        Engine::SceneObject* target = Make("Target");
        // Starting from the opposite flag makes the check fail if the action does nothing.
        target->SetActive(!active);
        auto& action = rig.run->AddAction<Actions::SetActive>();
        action.sceneObject = target;
        action.active = active;
        Wake(rig);
        Frames(3);
        EXPECT_EQ(target->activeSelf(), active);
        EXPECT_EQ(rig.Active(), "Done");
        Engine::DestroyImmediate(rig.host->sceneObject());
    }
}

TEST_F(SetActive, MissingObjectStillFinishes) {
    Rig rig = MakeRig(true);
    Engine::SceneObject* target = Make("Target");
    auto& action = rig.run->AddAction<Actions::SetActive>();
    action.sceneObject = target;
    action.active = false;
    // The action keeps its reference to the dead object; it must skip the work, still finish and
    // log no error.
    Engine::DestroyImmediate(target);
    Wake(rig);
    Frames(3);
    EXPECT_EQ(rig.Active(), "Done");
    EXPECT_TRUE(errors.empty());
}

}  // namespace
