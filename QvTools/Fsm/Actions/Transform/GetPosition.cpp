/*
 * Enter and update share one read, DoGet, and everyFrame decides only whether the action finishes
 * after the first.
 */
#include "QvTools/Fsm/Actions/Transform/GetPosition.h"

namespace QvTool::Fsm::Actions {

void GetPosition::OnEnter() {
    DoGet();
    if (!everyFrame) Finish();
}

void GetPosition::OnUpdate() { DoGet(); }

void GetPosition::DoGet() {
    const Engine::Transform* target = Target();
    // Without a target the outputs keep their earlier values.
    if (!target) return;
    // Read once, so the vector and the three components come from the same position.
    const Engine::Vector3 position = space == Space::World ? target->position() : target->localPosition();
    vector.SetValue(position);
    x.SetValue(position.x);
    y.SetValue(position.y);
    z.SetValue(position.z);
}

void GetPosition::Reflect(Engine::Reflector<GetPosition>& r) {
    r.Field("vector", &GetPosition::vector).Field("x", &GetPosition::x).Field("y", &GetPosition::y);
    r.Field("z", &GetPosition::z).Field("space", &GetPosition::space).Field("everyFrame", &GetPosition::everyFrame);
}

}  // namespace QvTool::Fsm::Actions
