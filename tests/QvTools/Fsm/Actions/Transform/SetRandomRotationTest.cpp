/*
 * Checks that a random turn about y leaves the other two axes alone. Ten separate runs each start
 * from (30, 0, 60), let the machine reach Done, and rebuild the expected rotation from the y angle
 * that was read back.
 */
#include "QvTools/Fsm/Actions/Transform/SetRandomRotation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Scene/Transform.h"
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"

namespace Actions = QvTool::Fsm::Actions;
using Engine::Vector3;

namespace {

class SetRandomRotation : public SceneObjectActionTest {};

TEST_F(SetRandomRotation, TurnsOnlyTheChosenAxesToWholeDegrees) {
    bool changed = false;
    for (int i = 0; i < 10; ++i) {
        Rig rig = MakeRig(true);
        Engine::Transform* target = Make("Target")->transform();
        target->SetLocalEulerAngles(Vector3(30.0f, 0.0f, 60.0f));
        auto& action = rig.run->AddAction<Actions::SetRandomRotation>();
        action.transform = target;
        action.x = false;
        action.y = true;
        Wake(rig);
        Frames(3);
        EXPECT_EQ(rig.Active(), "Done");
        // The engine's Euler read-back is exact only up to float error, so compare the turn itself.
        const float y = std::fmod(std::round(target->localEulerAngles().y), 360.0f);
        // A read-back that rounds to 360 was folded to 0 by fmod, so the range is half open.
        EXPECT_GE(y, 0.0f);
        EXPECT_LT(y, 360.0f);
        const Engine::Quaternion expected = Engine::Quaternion::Euler(30.0f, y, 60.0f);
        EXPECT_GT(std::abs(glm::dot(glm::quat(expected), glm::quat(target->localRotation()))), 0.99999f);
        if (y != 0.0f) changed = true;
        Engine::DestroyImmediate(rig.host->sceneObject());
    }
    // Zero is a valid random result, so one nonzero turn in ten runs is enough.
    EXPECT_TRUE(changed);
}

}  // namespace
