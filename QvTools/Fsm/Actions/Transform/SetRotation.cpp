/*
 * Picks one source of Euler angles, applies the overrides per component and writes the result in
 * the chosen space, with the three callbacks deciding only when that happens.
 */
#include "QvTools/Fsm/Actions/Transform/SetRotation.h"

namespace QvTool::Fsm::Actions {

void SetRotation::OnEnter() {
    if (everyFrame || lateUpdate) return;
    DoSetRotation();
    Finish();
}

void SetRotation::OnUpdate() {
    if (!lateUpdate) DoSetRotation();
}

void SetRotation::OnLateUpdate() {
    if (!lateUpdate) return;
    DoSetRotation();
    if (!everyFrame) Finish();
}

void SetRotation::DoSetRotation() {
    Engine::Transform* target = Target();
    if (!target) return;
    const bool self = space == Space::Self;
    Engine::Vector3 angles;
    // The first bound source wins outright: with `quaternion` bound, `vector` is not looked at.
    // The fallback reads the same space that is written below, so components without an override
    // keep their current angle.
    if (!quaternion.IsNone()) angles = quaternion.Value().eulerAngles();
    else if (!vector.IsNone()) angles = vector.Value();
    else angles = self ? target->localEulerAngles() : target->eulerAngles();
    // Base angles (0, 90, 0) with only zAngleOverride bound to 45 give (0, 90, 45).
    if (!xAngleOverride.IsNone()) angles.x = xAngleOverride.Value();
    if (!yAngleOverride.IsNone()) angles.y = yAngleOverride.Value();
    if (!zAngleOverride.IsNone()) angles.z = zAngleOverride.Value();
    if (self) target->SetLocalEulerAngles(angles);
    else target->SetEulerAngles(angles);
}

void SetRotation::Reflect(Engine::Reflector<SetRotation>& r) {
    using S = SetRotation;
    r.Field("quaternion", &S::quaternion).Field("vector", &S::vector);
    r.Field("xAngleOverride", &S::xAngleOverride).Field("yAngleOverride", &S::yAngleOverride);
    r.Field("zAngleOverride", &S::zAngleOverride).Field("space", &S::space);
    r.Field("everyFrame", &S::everyFrame).Field("lateUpdate", &S::lateUpdate);
}

}  // namespace QvTool::Fsm::Actions
