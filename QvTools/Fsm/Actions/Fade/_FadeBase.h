#pragma once
// _FadeBase: the timing of every fade action: a delay, then a fade of `time` seconds on clock
// `timerType`, shaped by the easing curve `curveType`, then a finish that sends `finishEvent`
// (unless its type is None) to the action's own machine.
//
// OnEnter starts the delay timer and calls DoEnter. Subclasses call UpdateTime every frame: the
// first time the delay is over it starts the fade timer and calls OnDelayDone. A subclass writes
// its values in its own OnUpdate and calls CheckFinish, which finishes once both timers are over.
// Re-entering the state starts the whole sequence again. Main thread only.

#include "Engine/Animation/AnimationCurve.h"
#include "QvTools/Curves/QvCurveType.h"
#include "QvTools/Fsm/Core/FsmEvent.h"
#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/FsmTimeType.h"
#include "QvTools/Fsm/Core/FsmTimer.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace QvTool::Fsm::Actions {

class _FadeBase : public FsmStateAction {
    ENGINE_TYPE(_FadeBase, "QvTool.Fsm.Actions._FadeBase", FsmStateAction)
public:
    using FsmStateAction::DoEnter;

    FsmFloat delay = FsmFloat(0.0f);
    FsmFloat time = FsmFloat(1.0f);
    FsmTimeType timerType = FsmTimeType::Fsm;
    QvCurveType curveType = QvCurveType::Linear;
    FsmEvent finishEvent;

    /// Run time: the delay has passed and timerFade runs.
    bool delayIsDone = false;
    FsmTimer timerDelay;
    FsmTimer timerFade;

    /// Starts timerDelay with delay.Value() seconds, then DoEnter().
    void OnEnter() override;

    /// Called at the end of OnEnter.
    virtual void DoEnter() {}
    /// Called once per entry, when the fade timer starts (or at once for a fade time of 0 or less).
    virtual void OnDelayDone() {}
    /// Finish(), then sends finishEvent to the own machine unless its type is None.
    virtual void DoFinish();
    /// DoFinish() when IsFinishTime().
    virtual void CheckFinish();

    /// The curve of curveType in the curve asset; nullptr when the asset or the curve is missing.
    const Engine::AnimationCurve* animationCurve() const;
    /// The fade timer's progress, 0 to 1.
    float Factor() const;
    /// The curve at `factor` clamped to 0..1 (the clamped factor itself without a curve); the curve's
    /// value is not clamped.
    float Sample(float factor) const;
    /// Sample(Factor()).
    float SampleTime() const;
    /// Both timers are over.
    bool IsFinishTime() const;
    /// Tests the delay timer; the first time it is over in this entry, sets delayIsDone, starts
    /// timerFade with time.Value() seconds and calls OnDelayDone. True when the delay is over.
    bool UpdateTime();

    /// Fields "delay", "time", "timerType", "curveType", "finishEvent".
    static void Reflect(Engine::Reflector<_FadeBase>& r);

protected:
    /// Starts `timer` with `seconds` on clock timerType of the own machine (over at once without one).
    void StartTimer(FsmTimer& timer, float seconds) const;
};

}  // namespace QvTool::Fsm::Actions
