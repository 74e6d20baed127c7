/*
 * Times a wait for any action that lends its timer and event: Begin starts the clock or reports at
 * once, and Step, called each update, reports when time is up.
 */
#include "QvTools/Fsm/Actions/Flow/Wait.h"

#include "QvTools/Fsm/Core/Fsm.h"

namespace QvTool::Fsm::Actions {

void Wait::Begin(FsmStateAction& action, FsmTimer& timer, float seconds, FsmTimeType type,
                 const FsmEvent& finishEvent) {
    if (seconds > 0.0f) {
        timer.Init(*action.GetFsm(), seconds, type);
        return;
    }
    // At zero time the event goes first, whatever its kind, and the finish after it.
    action.GetFsm()->Event(finishEvent);
    action.Finish();
}

void Wait::Step(FsmStateAction& action, const FsmTimer& timer, const FsmEvent& finishEvent) {
    // The finished test comes first, so after a zero-time Begin the timer, which was not started,
    // is not read.
    if (action.finished || !timer.IsTimeOver()) return;
    // Finishing before the event makes the event the later of the two, the reverse of the
    // zero-time order in Begin.
    action.Finish();
    if (!finishEvent.IsNone()) action.GetFsm()->Event(finishEvent);
}

void Wait::OnEnter() { Begin(*this, timer, time.Value(), timerType, finishEvent); }

void Wait::OnUpdate() { Step(*this, timer, finishEvent); }

void Wait::Reflect(Engine::Reflector<Wait>& r) {
    r.Field("time", &Wait::time).Field("finishEvent", &Wait::finishEvent).Field("timerType", &Wait::timerType);
}

}  // namespace QvTool::Fsm::Actions
