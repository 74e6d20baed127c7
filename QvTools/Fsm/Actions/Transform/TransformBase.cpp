/*
 * Points the action at its host's transform by default and looks the parameter up again on each
 * Target() call, so callers must check for nullptr each time.
 */
#include "QvTools/Fsm/Actions/Transform/TransformBase.h"

#include "QvTools/Fsm/Core/QvFsm.h"

namespace QvTool::Fsm::Actions {

void TransformBase::Reset() {
    QvFsm* host = Owner();
    transform = FsmTransform(host ? host->transform() : nullptr);
}

Engine::Transform* TransformBase::Target() const { return transform.Value().Get(); }

void TransformBase::Reflect(Engine::Reflector<TransformBase>& r) { r.Field("transform", &TransformBase::transform); }

}  // namespace QvTool::Fsm::Actions
