/*
 * Checks that the list form of the destroy action finishes without waiting for its delay, destroys
 * the live objects once the delay is over, and copes with dead, empty or absent targets.
 */
#include "QvTools/Fsm/Actions/SceneObject/DestroyObjects.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Ref.h"
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"

namespace Actions = QvTool::Fsm::Actions;
using Engine::Ref;
using Engine::SceneObject;

namespace {

class DestroyObjects : public SceneObjectActionTest {};

TEST_F(DestroyObjects, DestroysEveryLiveObjectAndSkipsTheDead) {
    Rig rig = MakeRig(true);
    std::vector<Ref<SceneObject>> targets{Ref<SceneObject>(Make("A")), Ref<SceneObject>(Make("Dead")),
                                          Ref<SceneObject>(), Ref<SceneObject>(Make("B"))};
    // The list now holds two live objects, one reference whose object is gone and one that was
    // never set.
    Engine::DestroyImmediate(targets[1].Get());
    auto& action = rig.run->AddAction<Actions::DestroyObjects>();
    action.sceneObjects = targets;
    action.delay = 0.5f;
    Wake(rig);
    Frames(4);
    EXPECT_EQ(rig.Active(), "Done");
    // Four frames are about 0.07 s, well short of the 0.5 s delay. The next 30 bring the total to
    // about 0.57 s, past it.
    EXPECT_TRUE(targets[0] && targets[3]);
    Frames(30);
    EXPECT_FALSE(targets[0]);
    EXPECT_FALSE(targets[3]);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DestroyObjects, UnboundListFinishes) {
    Rig rig = MakeRig(true);
    rig.run->AddAction<Actions::DestroyObjects>();
    Wake(rig);
    Frames(3);
    EXPECT_EQ(rig.Active(), "Done");
}

}  // namespace
