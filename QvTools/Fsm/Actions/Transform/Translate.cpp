/*
 * Adds an offset to the target's world position, each callback handing DoTranslate the time step
 * that belongs to it. OnEnter finishes at once only when no timing flag is set; otherwise the
 * matching callback moves the target and, without `everyFrame`, finishes.
 */
#include "QvTools/Fsm/Actions/Transform/Translate.h"

#include "Engine/Time/Time.h"

namespace QvTool::Fsm::Actions {

void Translate::OnEnter() {
    if (everyFrame || lateUpdate || fixedUpdate) return;
    DoTranslate(Engine::Time::deltaTime);
    Finish();
}

void Translate::OnUpdate() {
    if (!lateUpdate && !fixedUpdate) DoTranslate(Engine::Time::deltaTime);
}

void Translate::OnLateUpdate() {
    if (!lateUpdate) return;
    DoTranslate(Engine::Time::deltaTime);
    if (!everyFrame) Finish();
}

void Translate::OnFixedUpdate() {
    if (!fixedUpdate) return;
    DoTranslate(Engine::Time::fixedDeltaTime);
    if (!everyFrame) Finish();
}

void Translate::DoTranslate(float delta) {
    Engine::Transform* target = Target();
    if (!target) return;
    // Zero rather than the current position, since this is a relative move: overrides alone can
    // then drive single axes.
    Engine::Vector3 offset = vector.IsNone() ? Engine::Vector3::zero() : vector.Value();
    if (!xOverride.IsNone()) offset.x = xOverride.Value();
    if (!yOverride.IsNone()) offset.y = yOverride.Value();
    if (!zOverride.IsNone()) offset.z = zOverride.Value();
    // With an offset of (2, 0, 0) and a delta of 0.02 this step moves 0.04 units; without
    // `perSecond` each call moves the full 2.
    if (perSecond) offset *= delta;
    // In its own space the offset follows the transform's axes (its rotation, not its scale).
    if (space == Space::Self) offset = target->TransformDirection(offset);
    // The offset is in world axes by now in either space, so it can be added to the world
    // position.
    target->SetPosition(Engine::Vector3(target->position() + offset));
}

void Translate::Reflect(Engine::Reflector<Translate>& r) {
    using S = Translate;
    r.Field("vector", &S::vector).Field("xOverride", &S::xOverride).Field("yOverride", &S::yOverride);
    r.Field("zOverride", &S::zOverride).Field("space", &S::space).Field("perSecond", &S::perSecond);
    r.Field("everyFrame", &S::everyFrame).Field("lateUpdate", &S::lateUpdate).Field("fixedUpdate", &S::fixedUpdate);
}

}  // namespace QvTool::Fsm::Actions
