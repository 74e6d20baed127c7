#pragma once
// DelayBase: the base of actions that first wait a delay and then work every frame. On enter the
// delay timer starts (it is not tested on enter, so a delay of 0 still waits for the first frame).
// From the first frame in which it is over, OnDelayDone runs once and then OnUpdateAction runs
// every frame, that frame included, until the subclass finishes the action; DelayBase never
// finishes by itself.

#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/FsmTimeType.h"
#include "QvTools/Fsm/Core/FsmTimer.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace QvTool::Fsm::Actions {

class DelayBase : public FsmStateAction {
    ENGINE_TYPE(DelayBase, "QvTool.Fsm.Actions.DelayBase", FsmStateAction)
public:
    FsmFloat delay = FsmFloat(1.0f);
    FsmTimeType timerType = FsmTimeType::Fsm;
    FsmTimer timer;
    bool delayIsDone = false;

    void OnEnter() override;
    void OnUpdate() override;
    virtual void OnDelayDone() {}
    virtual void OnUpdateAction() = 0;

    /// Tests the timer; the first time it is over, sets delayIsDone and calls OnDelayDone. True
    /// when it is over.
    bool UpdateDelay();
    /// Elapsed share of the delay, 0 to 1.
    float GetDelayProgress() const;
    /// Fsm.IsRealTime(timerType).
    bool realTime() const;
    /// Fsm.GetDeltaTime(timerType).
    float DeltaTime() const;

    /// Fields "delay", "timerType".
    static void Reflect(Engine::Reflector<DelayBase>& r);
};

}  // namespace QvTool::Fsm::Actions
