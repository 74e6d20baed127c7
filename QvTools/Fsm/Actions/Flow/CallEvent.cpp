/*
 * Invokes the bound event list on enter; everyFrame then chooses between finishing there and
 * invoking again from each OnUpdate.
 */
#include "QvTools/Fsm/Actions/Flow/CallEvent.h"

namespace QvTool::Fsm::Actions {

void CallEvent::OnEnter() {
    doEvent.Invoke();
    if (!everyFrame) Finish();
}

void CallEvent::OnUpdate() {
    if (everyFrame) doEvent.Invoke();
}

void CallEvent::Reflect(Engine::Reflector<CallEvent>& r) {
    r.Field("doEvent", &CallEvent::doEvent).Field("everyFrame", &CallEvent::everyFrame);
}

}  // namespace QvTool::Fsm::Actions
