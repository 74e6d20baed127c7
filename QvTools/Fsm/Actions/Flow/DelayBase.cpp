/*
 * Starts the delay timer on enter and polls it each frame, passing control to the subclass hooks
 * once it is over. Entering needs a machine, since its clock drives the timer.
 */
#include "QvTools/Fsm/Actions/Flow/DelayBase.h"

#include "QvTools/Fsm/Core/Fsm.h"

namespace QvTool::Fsm::Actions {

void DelayBase::OnEnter() {
    delayIsDone = false;
    timer.Init(*GetFsm(), delay.Value(), timerType);
}

void DelayBase::OnUpdate() {
    if (finished) return;
    if (UpdateDelay()) OnUpdateAction();
}

bool DelayBase::UpdateDelay() {
    const bool over = timer.IsTimeOver();
    if (over && !delayIsDone) {
        // The flag limits OnDelayDone to one call per entry, while the returned result stays true
        // on later frames.
        delayIsDone = true;
        OnDelayDone();
    }
    return over;
}

float DelayBase::GetDelayProgress() const { return timer.GetProgress(); }

bool DelayBase::realTime() const { return GetFsm()->IsRealTime(timerType); }

float DelayBase::DeltaTime() const { return GetFsm()->GetDeltaTime(timerType); }

void DelayBase::Reflect(Engine::Reflector<DelayBase>& r) {
    r.Field("delay", &DelayBase::delay).Field("timerType", &DelayBase::timerType);
}

}  // namespace QvTool::Fsm::Actions
