/*
 * Samples a scale through DoGet, once on enter or again on each update, and spreads it over a
 * vector and three floats.
 */
#include "QvTools/Fsm/Actions/Transform/GetScale.h"

namespace QvTool::Fsm::Actions {

void GetScale::OnEnter() {
    DoGet();
    if (!everyFrame) Finish();
}

void GetScale::OnUpdate() { DoGet(); }

void GetScale::DoGet() {
    const Engine::Transform* target = Target();
    // A missing target leaves the outputs unchanged, and OnEnter still finishes unless everyFrame
    // is set.
    if (!target) return;
    // A scale of (2, 1, 1) sets xScale to 2 and the others to 1.
    const Engine::Vector3 scale = space == Space::World ? target->lossyScale() : target->localScale();
    vector.SetValue(scale);
    xScale.SetValue(scale.x);
    yScale.SetValue(scale.y);
    zScale.SetValue(scale.z);
}

void GetScale::Reflect(Engine::Reflector<GetScale>& r) {
    r.Field("vector", &GetScale::vector).Field("xScale", &GetScale::xScale).Field("yScale", &GetScale::yScale);
    r.Field("zScale", &GetScale::zScale).Field("space", &GetScale::space).Field("everyFrame", &GetScale::everyFrame);
}

}  // namespace QvTool::Fsm::Actions
