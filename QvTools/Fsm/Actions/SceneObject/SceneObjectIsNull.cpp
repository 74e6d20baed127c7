/*
 * Reports whether an object exists by sending one of two events, through a check shared by enter
 * and update.
 */
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectIsNull.h"

#include "QvTools/Fsm/Core/Fsm.h"

namespace QvTool::Fsm::Actions {

void SceneObjectIsNull::OnEnter() {
    DoCheck();
    if (!everyFrame) Finish();
}

void SceneObjectIsNull::OnUpdate() { DoCheck(); }

void SceneObjectIsNull::DoCheck() {
    // Unlike IsActive, a missing target is a result here and not a reason to stay silent, so with
    // a machine present one event is sent per check.
    if (Fsm* fsm = GetFsm()) fsm->Event(Target() ? isNotNull : isNull);
}

void SceneObjectIsNull::Reflect(Engine::Reflector<SceneObjectIsNull>& r) {
    r.Field("isNull", &SceneObjectIsNull::isNull).Field("isNotNull", &SceneObjectIsNull::isNotNull);
    r.Field("everyFrame", &SceneObjectIsNull::everyFrame);
}

}  // namespace QvTool::Fsm::Actions
