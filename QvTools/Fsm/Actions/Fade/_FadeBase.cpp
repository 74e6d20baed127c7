/*
 * Runs the two timers that drive a fade and turns elapsed time into a curve value. OnEnter starts
 * the delay, UpdateTime starts the fade when that delay ends, and CheckFinish ends the action
 * after both.
 */
#include "QvTools/Fsm/Actions/Fade/_FadeBase.h"

#include <algorithm>

#include "QvTools/Curves/QvCurvesObj.h"
#include "QvTools/Fsm/Core/Fsm.h"

namespace QvTool::Fsm::Actions {

void _FadeBase::OnEnter() {
    StartTimer(timerDelay, delay.Value());
    DoEnter();
}

void _FadeBase::DoFinish() {
    // Finishing comes first, so the action is already finished when the machine receives the
    // event.
    Finish();
    if (finishEvent.IsNone()) return;
    if (Fsm* fsm = GetFsm()) fsm->Event(finishEvent);
}

void _FadeBase::CheckFinish() {
    if (IsFinishTime()) DoFinish();
}

const Engine::AnimationCurve* _FadeBase::animationCurve() const {
    return QvCurvesObj::GetAnimationCurve(curveType);
}

float _FadeBase::Factor() const {
    return timerFade.GetProgress();
}

float _FadeBase::Sample(float factor) const {
    const float clamped = std::clamp(factor, 0.0f, 1.0f);
    const Engine::AnimationCurve* curve = animationCurve();
    return curve ? curve->Evaluate(clamped) : clamped;
}

float _FadeBase::SampleTime() const {
    return Sample(Factor());
}

bool _FadeBase::IsFinishTime() const {
    // After re-entry timerFade still holds the previous run until UpdateTime restarts it; testing
    // the delay too keeps that old result from finishing early.
    return timerDelay.IsTimeOver() && timerFade.IsTimeOver();
}

bool _FadeBase::UpdateTime() {
    if (!timerDelay.IsTimeOver()) return false;
    if (!delayIsDone) {
        // Set before the hook, so the fade starts once per entry; DoEnter in the subclasses clears
        // it.
        delayIsDone = true;
        StartTimer(timerFade, time.Value());
        OnDelayDone();
    }
    return true;
}

void _FadeBase::StartTimer(FsmTimer& timer, float seconds) const {
    if (const Fsm* fsm = GetFsm()) timer.Init(*fsm, seconds, timerType);
    else timer.Init(seconds, false);
}

void _FadeBase::Reflect(Engine::Reflector<_FadeBase>& r) {
    r.Field("delay", &_FadeBase::delay)
        .Field("time", &_FadeBase::time)
        .Field("timerType", &_FadeBase::timerType)
        .Field("curveType", &_FadeBase::curveType)
        .Field("finishEvent", &_FadeBase::finishEvent);
}

}  // namespace QvTool::Fsm::Actions
