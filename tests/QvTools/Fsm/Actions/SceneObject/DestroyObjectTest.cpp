#include "QvTools/Fsm/Actions/SceneObject/DestroyObject.h"

#include <gtest/gtest.h>

#include "Engine/Core/Ref.h"
#include "Engine/Time/Time.h"
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"

namespace Actions = QvTool::Fsm::Actions;

namespace {

class DestroyObject : public SceneObjectActionTest {};

// Destroyed at the end of the entering frame without a delay, else at the first frame end at least
// `delay` seconds of game time later; the action finishes at once either way.
TEST_F(DestroyObject, FinishesAtOnceAndDestroysAfterTheDelay) {
    for (float delay : {0.0f, -1.0f, 2.0f}) {
        SCOPED_TRACE(delay);
        Rig rig = MakeRig(true);
        Engine::Ref<Engine::SceneObject> target(Make("Target"));
        auto& action = rig.run->AddAction<Actions::DestroyObject>();
        action.sceneObject = target.Get();
        action.delay = delay;
        Wake(rig);
        while (action.EntryCount() == 0) Frames(1);
        EXPECT_TRUE(action.finished);
        const double entered = Engine::Time::time;
        while (target && Engine::Time::time < entered + 5.0) Frames(1);
        const double lived = Engine::Time::time - entered;
        if (delay <= 0.0f) EXPECT_EQ(lived, 0.0);
        else {
            EXPECT_GE(lived, delay - 1e-4);
            EXPECT_LE(lived, delay + 1.0 / 60.0 + 1e-4);
        }
        Frames(3);
        EXPECT_EQ(rig.Active(), "Done");
        Engine::DestroyImmediate(rig.host->sceneObject());
    }
}

}  // namespace
