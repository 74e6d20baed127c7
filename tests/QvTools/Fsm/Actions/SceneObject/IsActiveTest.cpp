/*
 * Checks which event the active test sends, judged by the state the machine ends in. The rig links
 * "A" and "B" to states of the same names, so "A" stands for active, "B" for inactive and staying
 * in "Run" for no event. One test covers single checks on several object setups, the other
 * repeated checks while the object changes.
 */
#include "QvTools/Fsm/Actions/SceneObject/IsActive.h"

#include <gtest/gtest.h>

#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"

namespace Actions = QvTool::Fsm::Actions;

namespace {

class IsActive : public SceneObjectActionTest {
protected:
    Actions::IsActive& Check(const Rig& rig, Engine::SceneObject* target) {
        auto& action = rig.run->AddAction<Actions::IsActive>();
        action.sceneObject = target;
        action.eventTrue = Event("A");
        action.eventFalse = Event("B");
        return action;
    }
};

// The object's own flag counts, not whether it is active in the hierarchy; a missing object sends
// nothing. The event is sent before the finish, so the state has no Finished transition here.
TEST_F(IsActive, SendsByTheOwnActiveFlag) {
    enum class Setup { Active, Inactive, UnderInactiveParent, Destroyed };
    struct Case {
        Setup setup;
        const char* expected;
    };
    for (const Case c : {Case{Setup::Active, "A"}, Case{Setup::Inactive, "B"}, Case{Setup::UnderInactiveParent, "A"},
                         Case{Setup::Destroyed, "Run"}}) {
        SCOPED_TRACE(c.expected);
        // Built without the Finished transition: the finish follows the event, so its switch to
        // "Done" would replace the one to "A" or "B".
        Rig rig = MakeRig();
        Engine::SceneObject* parent = Make("Parent");
        Engine::SceneObject* target = Make("Target", parent);
        Check(rig, target);
        if (c.setup == Setup::Inactive) target->SetActive(false);
        if (c.setup == Setup::UnderInactiveParent) parent->SetActive(false);
        // The object dies after the action was given it but before the machine wakes, so the
        // action enters with a dead target.
        if (c.setup == Setup::Destroyed) Engine::DestroyImmediate(target);
        Wake(rig);
        Frames(3);
        EXPECT_EQ(rig.Active(), c.expected);
        Engine::DestroyImmediate(rig.host->sceneObject());
        Engine::DestroyImmediate(parent);
    }
}

TEST_F(IsActive, EveryFrameTestsAgainAndNeverFinishes) {
    Rig rig = MakeRig(true);
    Engine::SceneObject* target = Make("Target");
    target->SetActive(false);
    auto& action = Check(rig, target);
    // An empty event keeps the machine in "Run" while the object is inactive; otherwise the first
    // check would already lead to "B".
    action.eventFalse = QvTool::Fsm::FsmEvent();
    action.everyFrame = true;
    Wake(rig);
    Frames(5);
    // This rig does have a Finished transition, so still being in "Run" also shows that no finish
    // was reported.
    EXPECT_EQ(rig.Active(), "Run");
    EXPECT_FALSE(action.finished);
    target->SetActive(true);
    Frames(3);
    EXPECT_EQ(rig.Active(), "A");
}

}  // namespace
