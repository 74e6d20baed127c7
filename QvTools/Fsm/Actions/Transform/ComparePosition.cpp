/*
 * Reduces each side to a single float along the chosen axis, then maps their order to at most one
 * event.
 */
#include "QvTools/Fsm/Actions/Transform/ComparePosition.h"

#include <cmath>

#include "Engine/Scene/Transform.h"
#include "QvTools/Fsm/Core/Fsm.h"

namespace QvTool::Fsm::Actions {

namespace {

float AxisOf(const FsmTransform& t, const FsmVector3& v, ComparePosition::CompareType axis) {
    const Engine::Transform* live = t.Value().Get();
    // The transform wins over the vector even when both are set, and each side decides for itself,
    // so an object can be compared with a fixed point.
    const Engine::Vector3 position = live ? live->position() : v.Value();
    switch (axis) {
        case ComparePosition::CompareType::X: return position.x;
        case ComparePosition::CompareType::Y: return position.y;
        case ComparePosition::CompareType::Z: return position.z;
    }
    // Reached only by a value outside the three named axes, which is treated as X.
    return position.x;
}

}  // namespace

void ComparePosition::OnEnter() {
    const float value1 = AxisOf(t1, vector1, compareType);
    const float value2 = AxisOf(t2, vector2, compareType);
    Fsm* fsm = GetFsm();
    // Without the NaN tests, both comparisons below would be false and greaterThan would be sent.
    if (fsm && !std::isnan(value1) && !std::isnan(value2)) {
        // Equality is exact, with no tolerance: 1.0 against 1.001 sends lessThan.
        if (value1 == value2) fsm->Event(equal);
        else if (value1 < value2) fsm->Event(lessThan);
        else fsm->Event(greaterThan);
    }
    Finish();
}

void ComparePosition::Reflect(Engine::Reflector<ComparePosition>& r) {
    using S = ComparePosition;
    r.Field("t1", &S::t1).Field("vector1", &S::vector1).Field("t2", &S::t2).Field("vector2", &S::vector2);
    r.Field("compareType", &S::compareType).Field("equal", &S::equal).Field("lessThan", &S::lessThan);
    r.Field("greaterThan", &S::greaterThan);
}

}  // namespace QvTool::Fsm::Actions
