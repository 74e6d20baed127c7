/*
 * Composes a local scale from `vector` or the current scale plus overrides, and writes it from
 * whichever callback the timing flags select.
 */
#include "QvTools/Fsm/Actions/Transform/SetScale.h"

namespace QvTool::Fsm::Actions {

void SetScale::OnEnter() {
    // Runs before the flags are looked at, so the scale is already in place when the state has
    // been entered, even with `lateUpdate`.
    DoSetScale();
    if (!everyFrame) Finish();
}

void SetScale::OnUpdate() {
    if (!lateUpdate) DoSetScale();
}

void SetScale::OnLateUpdate() {
    if (!lateUpdate) return;
    DoSetScale();
    if (!everyFrame) Finish();
}

void SetScale::DoSetScale() {
    Engine::Transform* target = Target();
    if (!target) return;
    Engine::Vector3 scale = vector.IsNone() ? target->localScale() : vector.Value();
    // Being unbound is what leaves a component alone, not being zero: a bound 0 flattens that
    // axis. (2, 2, 2) with overrideY 0.5 gives (2, 0.5, 2).
    if (!overrideX.IsNone()) scale.x = overrideX.Value();
    if (!overrideY.IsNone()) scale.y = overrideY.Value();
    if (!overrideZ.IsNone()) scale.z = overrideZ.Value();
    target->SetLocalScale(scale);
}

void SetScale::Reflect(Engine::Reflector<SetScale>& r) {
    r.Field("vector", &SetScale::vector).Field("overrideX", &SetScale::overrideX);
    r.Field("overrideY", &SetScale::overrideY).Field("overrideZ", &SetScale::overrideZ);
    r.Field("everyFrame", &SetScale::everyFrame).Field("lateUpdate", &SetScale::lateUpdate);
}

}  // namespace QvTool::Fsm::Actions
