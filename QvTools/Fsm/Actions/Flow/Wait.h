#pragma once
// Wait: waits `time` seconds on its clock, then finishes and, when finishEvent is not None, sends it
// to its own machine. A time of 0 or less sends finishEvent first (whatever its kind) and then
// finishes, during enter: of a Finished transition and an event transition, the one scheduled last
// is taken, so the two orders can branch differently.

#include "QvTools/Fsm/Core/FsmEvent.h"
#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/FsmTimeType.h"
#include "QvTools/Fsm/Core/FsmTimer.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace QvTool::Fsm::Actions {

class Wait : public FsmStateAction {
    ENGINE_TYPE(Wait, "QvTool.Fsm.Actions.Wait", FsmStateAction)
public:
    FsmFloat time = FsmFloat(1.0f);
    FsmEvent finishEvent;
    FsmTimeType timerType = FsmTimeType::Fsm;
    FsmTimer timer;

    void OnEnter() override;
    void OnUpdate() override;

    /// Fields "time", "finishEvent", "timerType".
    static void Reflect(Engine::Reflector<Wait>& r);

    /// The shared steps of Wait and RandomWait: start a wait of `seconds`, or report at once.
    static void Begin(FsmStateAction& action, FsmTimer& timer, float seconds, FsmTimeType type,
                      const FsmEvent& finishEvent);
    static void Step(FsmStateAction& action, const FsmTimer& timer, const FsmEvent& finishEvent);
};

}  // namespace QvTool::Fsm::Actions
