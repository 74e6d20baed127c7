/*
 * Checks which source the rotation-writing action takes, how the z override is laid over it, and
 * when the write happens. The first test runs a table of cases through a state machine, with a
 * target under a turned parent so that world and local rotation differ. The second hands the bare
 * action to Timing, which is given a reset and a test for change. Rotations are compared as turns
 * and not as angles, since different Euler angles can describe the same turn.
 */
#include "QvTools/Fsm/Actions/Transform/SetRotation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Scene/Transform.h"
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"

namespace Actions = QvTool::Fsm::Actions;
using Actions::Space;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

/// q and -q are the same turn.
bool SameRotation(const Quaternion& a, const Quaternion& b) {
    // The dot of two unit quaternions is the cosine of half the angle between them, so this
    // accepts about half a degree of difference.
    return std::abs(glm::dot(glm::quat(a), glm::quat(b))) > 0.99999f;
}

class SetRotation : public SceneObjectActionTest {
protected:
    /// "Target" turned to (10, 20, 30) under "Parent" turned 45 degrees about z.
    Engine::Transform* Target() {
        Engine::SceneObject* parent = Make("Parent");
        parent->transform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 45.0f));
        Engine::Transform* target = Make("Target", parent)->transform();
        target->SetLocalEulerAngles(Vector3(10.0f, 20.0f, 30.0f));
        return target;
    }
};

TEST_F(SetRotation, SourcesAndOverridesInEachSpace) {
    struct Case {
        const char* name;
        bool useQuaternion;
        bool useVector;
        Space space;
        Vector3 expected;  // in the chosen space
    };
    // The override sets z to 90 in each case. With no source, x and y stay at the current 10 and
    // 20; the vector (5, 6, 7) gives (5, 6, 90); the quaternion gives (0, 40, 90), with the
    // vector's 5 and 6 ignored.
    const Case cases[] = {
        {"override only, world", false, false, Space::World, Vector3(10.0f, 20.0f, 90.0f)},
        {"override only, self", false, false, Space::Self, Vector3(10.0f, 20.0f, 90.0f)},
        {"vector", false, true, Space::Self, Vector3(5.0f, 6.0f, 90.0f)},
        {"quaternion over vector", true, true, Space::World, Vector3(0.0f, 40.0f, 90.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig = MakeRig(true);
        Engine::Transform* target = Target();
        // The parent's 45 degrees would otherwise be part of the world angles, and the expected
        // (10, 20, 90) would not hold for the world case.
        if (c.space == Space::World) target->SetEulerAngles(Vector3(10.0f, 20.0f, 30.0f));
        auto& action = rig.run->AddAction<Actions::SetRotation>();
        action.transform = target;
        action.space = c.space;
        action.zAngleOverride = 90.0f;
        if (c.useVector) action.vector = Vector3(5.0f, 6.0f, 7.0f);
        if (c.useQuaternion) action.quaternion = Quaternion::Euler(0.0f, 40.0f, 0.0f);
        Wake(rig);
        Frames(3);
        EXPECT_EQ(rig.Active(), "Done");
        const Quaternion actual = c.space == Space::World ? target->rotation() : target->localRotation();
        EXPECT_TRUE(SameRotation(actual, Quaternion::Euler(c.expected)));
        Engine::DestroyImmediate(rig.host->sceneObject());
        Engine::DestroyImmediate(target->parent()->sceneObject());
    }
}

TEST_F(SetRotation, WritesOnEnterEachFrameOrAfterTheFrame) {
    struct Case {
        bool everyFrame;
        bool lateUpdate;
        const char* expected;
    };
    for (const Case c : {Case{false, false, "enter!"}, Case{true, false, "update update"}, Case{false, true, "late!"},
                         Case{true, true, "late late"}}) {
        SCOPED_TRACE(c.expected);
        Engine::Transform* target = Make("Target")->transform();
        Actions::SetRotation action;
        action.transform = target;
        // The override alone is enough to move the target off the identity rotation, which is how
        // a write is noticed below.
        action.zAngleOverride = 90.0f;
        action.everyFrame = c.everyFrame;
        action.lateUpdate = c.lateUpdate;
        EXPECT_EQ(Timing(action, [&] { target->SetRotation(Quaternion::identity()); },
                         [&] { return !(target->rotation() == Quaternion::identity()); }),
                  c.expected);
    }
}

}  // namespace
