#pragma once
// SetState: switches another host to a named state, after an optional delay. With
// waitFinishWithCallBack it waits until the target state runs its DynamicCallback action (or, when
// the target lacks the state, is called back at once), then finishes and sends finishEvent to its
// own machine. A callback from an earlier entry of this action's state, or one arriving after the
// state was left, does nothing. Main thread only.

#include <cstdint>
#include <string>

#include "QvTools/Fsm/Core/FsmEvent.h"
#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/FsmTimeType.h"
#include "QvTools/Fsm/Core/FsmTimer.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace QvTool::Fsm::Actions {

class SetState : public FsmStateAction {
    ENGINE_TYPE(SetState, "QvTool.Fsm.Actions.SetState", FsmStateAction)
public:
    /// Seconds to wait before switching; 0 or less switches on enter.
    FsmFloat delay = FsmFloat(0.0f);
    FsmTimeType timeType = FsmTimeType::Fsm;
    FsmTimer timer;
    /// The host to switch; none finishes at once.
    QvFsmVariable fsmVariable;
    FsmString toState = FsmString(std::string("Begin"));
    bool waitFinishWithCallBack = false;
    /// Sent to this action's own machine when the callback arrives.
    FsmEvent finishEvent;
    bool delayIsDone = false;

    void OnEnter() override;
    /// "no target" without a host to switch, "no state" for an empty constant toState.
    std::string ErrorCheck() const override;
    void OnUpdate() override;

    /// Fields "delay", "timeType", "fsmVariable", "toState", "waitFinishWithCallBack", "finishEvent".
    static void Reflect(Engine::Reflector<SetState>& r);

private:
    void DoSetState();
    void OnCallback(std::uint32_t entry);
};

}  // namespace QvTool::Fsm::Actions
