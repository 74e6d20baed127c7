/*
 * Compares two positions on one chosen axis through an action and reads the result from the state
 * that the sent event leads to. Each case sets the inputs and ties the three outcomes to states of
 * their own; staying in "Run" means that no event was sent.
 */
#include "QvTools/Fsm/Actions/Transform/ComparePosition.h"

#include <gtest/gtest.h>

#include <limits>

#include "Engine/Scene/Transform.h"
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectActionTest.h"

namespace Actions = QvTool::Fsm::Actions;
using Axis = Actions::ComparePosition::CompareType;
using Engine::Vector3;

namespace {

class ComparePosition : public SceneObjectActionTest {};

// "A" is equal, "B" less than, "C" greater than; a value that is not a number sends nothing. A live
// transform wins over its vector.
TEST_F(ComparePosition, SendsOneEventByTheChosenAxis) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Axis axis;
        bool useT1;
        Vector3 vector1;
        Vector3 vector2;
        const char* expected;
    };
    // The unused values are picked to expose a mix-up. In the first case vector1 would give 9 > 2,
    // hence "C", if it were used in place of the transform; in the second, y and z would both give
    // 9 > 0 instead of 1 < 2 on x. NaN is neither equal to, less than nor greater than 0, so the
    // last case stays in "Run".
    const Case cases[] = {
        {"t1 at height 2 equals vector2", Axis::Y, true, Vector3(0.0f, 9.0f, 0.0f), Vector3(0.0f, 2.0f, 0.0f), "A"},
        {"less on x", Axis::X, false, Vector3(1.0f, 9.0f, 9.0f), Vector3(2.0f, 0.0f, 0.0f), "B"},
        {"greater on z", Axis::Z, false, Vector3(0.0f, 0.0f, 3.0f), Vector3(9.0f, 9.0f, -1.0f), "C"},
        {"not a number", Axis::X, false, Vector3(nan, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 0.0f), "Run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig = MakeRig();
        Engine::Transform* t1 = Make("T1")->transform();
        t1->SetPosition(Vector3(5.0f, 2.0f, 5.0f));
        auto& action = rig.run->AddAction<Actions::ComparePosition>();
        // Left unset in the other cases, so there the action has to fall back on vector1.
        if (c.useT1) action.t1 = t1;
        action.vector1 = c.vector1;
        action.vector2 = c.vector2;
        action.compareType = c.axis;
        action.equal = Event("A");
        action.lessThan = Event("B");
        action.greaterThan = Event("C");
        Wake(rig);
        Frames(3);
        EXPECT_EQ(rig.Active(), c.expected);
        Engine::DestroyImmediate(rig.host->sceneObject());
    }
}

}  // namespace
