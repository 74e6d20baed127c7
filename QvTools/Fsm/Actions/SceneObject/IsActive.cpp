/*
 * Turns an object's active flag into one of two events, through a single check shared by enter and
 * update.
 */
#include "QvTools/Fsm/Actions/SceneObject/IsActive.h"

#include "QvTools/Fsm/Core/Fsm.h"

namespace QvTool::Fsm::Actions {

void IsActive::OnEnter() {
    DoCheck();
    // The check has already run by now, so the event goes out before the finish.
    if (!everyFrame) Finish();
}

void IsActive::OnUpdate() { DoCheck(); }

void IsActive::DoCheck() {
    Engine::SceneObject* target = Target();
    Fsm* fsm = GetFsm();
    // Sending nothing here does not hold up OnEnter, which still finishes unless everyFrame is
    // set.
    if (!target || !fsm) return;
    fsm->Event(target->activeSelf() ? eventTrue : eventFalse);
}

void IsActive::Reflect(Engine::Reflector<IsActive>& r) {
    r.Field("eventTrue", &IsActive::eventTrue).Field("eventFalse", &IsActive::eventFalse);
    r.Field("everyFrame", &IsActive::everyFrame);
}

}  // namespace QvTool::Fsm::Actions
