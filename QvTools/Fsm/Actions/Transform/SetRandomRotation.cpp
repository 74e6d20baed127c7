/*
 * Rerolls the chosen local Euler angles in a single read and write of the target, then finishes in
 * the same call.
 */
#include "QvTools/Fsm/Actions/Transform/SetRandomRotation.h"

#include "Engine/Core/Random.h"

namespace QvTool::Fsm::Actions {

void SetRandomRotation::OnEnter() {
    if (Engine::Transform* target = Target()) {
        Engine::Vector3 angles = target->localEulerAngles();
        // The upper bound is exclusive for whole numbers, so 360, which would repeat 0, is not
        // drawn.
        if (x.Value()) angles.x = static_cast<float>(Engine::Random::Range(0, 360));
        if (y.Value()) angles.y = static_cast<float>(Engine::Random::Range(0, 360));
        if (z.Value()) angles.z = static_cast<float>(Engine::Random::Range(0, 360));
        target->SetLocalEulerAngles(angles);
    }
    // Outside the target check, so an action without a live transform still finishes.
    Finish();
}

void SetRandomRotation::Reflect(Engine::Reflector<SetRandomRotation>& r) {
    r.Field("x", &SetRandomRotation::x).Field("y", &SetRandomRotation::y).Field("z", &SetRandomRotation::z);
}

}  // namespace QvTool::Fsm::Actions
