/*
 * Builds one position from a base, overrides and a random offset, then writes it to the target.
 * OnEnter, OnUpdate and OnLateUpdate only choose when DoSetPosition runs and when the action
 * finishes. A missing target skips the write but not the finish.
 */
#include "QvTools/Fsm/Actions/Transform/SetPosition.h"

#include "Engine/Core/Random.h"

namespace QvTool::Fsm::Actions {

SetPosition::SetPosition() : radius(10.0f) {}

void SetPosition::OnEnter() {
    if (everyFrame || lateUpdate) return;
    DoSetPosition();
    Finish();
}

void SetPosition::OnUpdate() {
    if (!lateUpdate) DoSetPosition();
}

void SetPosition::OnLateUpdate() {
    if (!lateUpdate) return;
    DoSetPosition();
    if (!everyFrame) Finish();
}

void SetPosition::DoSetPosition() {
    Engine::Transform* target = Target();
    if (!target) return;
    const bool self = space == Space::Self;
    Engine::Vector3 position;
    if (const Engine::Transform* source = transformPosition.Value().Get()) {
        position = source->position();
        // SetLocalPosition takes coordinates in the parent's space, so the world position is
        // converted first; without a parent the two spaces agree.
        if (self && target->parent()) position = target->parent()->InverseTransformPoint(position);
    } else if (!vector.IsNone()) {
        position = vector.Value();
    } else {
        // Read in the space it is written back in. With `everyFrame` and a random offset, each
        // write starts from the current position, so offsets add up.
        position = self ? target->localPosition() : target->position();
    }
    if (!overrideX.IsNone()) position.x = overrideX.Value();
    if (!overrideY.IsNone()) position.y = overrideY.Value();
    if (!overrideZ.IsNone()) position.z = overrideZ.Value();
    // Comes after the overrides, so an overridden component is shifted too: overrideX 5 with an
    // offset x of 1.5 gives 6.5.
    position += GetRandomOffset();
    if (self) target->SetLocalPosition(position);
    else target->SetPosition(position);
}

Engine::Vector3 SetPosition::GetRandomOffset() const {
    if (!useRandomOffset) return Engine::Vector3::zero();
    const Engine::Vector3 unit = use2D ? Engine::Vector3(Engine::Random::insideUnitCircle()) : Engine::Random::insideUnitSphere();
    // A unit point (0.3, 0.4, 0) with radius 10 gives (3, 4, 0), 5 units away.
    return Engine::Vector3(unit * radius.Value());
}

void SetPosition::Reflect(Engine::Reflector<SetPosition>& r) {
    using S = SetPosition;
    r.Field("vector", &S::vector).Field("transformPosition", &S::transformPosition);
    r.Field("overrideX", &S::overrideX).Field("overrideY", &S::overrideY).Field("overrideZ", &S::overrideZ);
    r.Field("useRandomOffset", &S::useRandomOffset).Field("use2D", &S::use2D).Field("radius", &S::radius);
    r.Field("space", &S::space).Field("everyFrame", &S::everyFrame).Field("lateUpdate", &S::lateUpdate);
}

}  // namespace QvTool::Fsm::Actions
