/*
 * Switches another state machine to a named state, at once or when a timer runs out, and decides
 * when this action counts as finished. OnEnter and OnUpdate both lead to DoSetState, with
 * delayIsDone making sure that one entry requests the switch once. A plain switch finishes right
 * away, while a callback switch stays open until OnCallback accepts the entry number it captured.
 */
#include "QvTools/Fsm/Actions/Flow/SetState.h"

#include "Engine/Core/Ref.h"
#include "QvTools/Fsm/Core/DynamicCallbackExtension.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/QvFsm.h"

namespace QvTool::Fsm::Actions {

void SetState::OnEnter() {
    const float seconds = delay.Value();
    delayIsDone = seconds <= 0.0f;
    if (!delayIsDone) timer.Init(*GetFsm(), seconds, timeType);
    if (!fsmVariable.Value()) {
        Finish();
        return;
    }
    if (delayIsDone) DoSetState();
}

void SetState::OnUpdate() {
    if (finished || delayIsDone || !timer.IsTimeOver()) return;
    // Set before the switch, because an action waiting for its callback is still updated and would
    // otherwise request the switch again each frame.
    delayIsDone = true;
    DoSetState();
}

void SetState::DoSetState() {
    if (QvFsm* host = fsmVariable.Value().Get()) {
        if (waitFinishWithCallBack) {
            // The callback may come after this action is gone (its graph rebuilt, its host destroyed)
            // or from an entry that has since been left: the handle and the entry count catch both.
            Engine::Ref<SetState> self(this);
            const std::uint32_t entry = EntryCount();
            DynamicCallbackExtension::SetState(host, toState.Value(), [self, entry] {
                if (SetState* action = self.Get()) action->OnCallback(entry);
            });
            return;
        }
        host->SetState(toState.Value());
    }
    Finish();
}

void SetState::OnCallback(std::uint32_t entry) {
    // If entry 3 asked for the switch and the state is now in entry 4, the numbers differ and the
    // late callback is dropped.
    if (entry != EntryCount() || !Entered) return;
    Finish();
    if (Fsm* fsm = GetFsm()) fsm->Event(finishEvent);
}

std::string SetState::ErrorCheck() const {
    if (fsmVariable.IsUnset()) return "no target: fsmVariable names no state machine to switch";
    // A toState that reads a variable passes, since its text is only known at run time.
    if (!toState.useVariable && toState.value.empty()) return "no state: toState is empty";
    return {};
}

void SetState::Reflect(Engine::Reflector<SetState>& r) {
    r.Field("delay", &SetState::delay)
        .Field("timeType", &SetState::timeType)
        .Field("fsmVariable", &SetState::fsmVariable)
        .Field("toState", &SetState::toState)
        .Field("waitFinishWithCallBack", &SetState::waitFinishWithCallBack)
        .Field("finishEvent", &SetState::finishEvent);
}

}  // namespace QvTool::Fsm::Actions
