/*
 * Runs the life cycle of a sequence: the enable, disable and frame hooks start, stop and advance
 * it, and the play calls set its direction. Entering and advancing acts is left to the virtual
 * methods, while DoUpdate handles the end of a run.
 */
#include "QvTools/Tween/Acts/TweenActs.h"

#include "Engine/Time/Time.h"

namespace QvTool {

float TweenActs::CurTime() const {
    return static_cast<float>(isIgnoreTime ? Engine::Time::unscaledTime : Engine::Time::time);
}

float TweenActs::DeltaTime() const {
    return static_cast<float>(isIgnoreTime ? Engine::Time::unscaledDeltaTime : Engine::Time::deltaTime);
}

void TweenActs::SetStarted(bool value) {
    if (!value) {
        mStarted = false;
        return;
    }
    if (mStarted) return;
    // Set before OnStart, which may clear it again when there are no acts.
    mStarted = true;
    totalDuration = TotalDuration();
    OnStart();
}

void TweenActs::ResetCurrent() {
    if (IsForward()) ResetToStart();
    else ResetToEnd();
}

void TweenActs::RePlayForward() {
    ResetToStart();
    Play(true);
}

void TweenActs::RePlayReverse() {
    ResetToEnd();
    Play(false);
}

void TweenActs::Play(bool forward) {
    const TweenDirection direction = forward ? TweenDirection::Forward : TweenDirection::Reverse;
    const bool changed = direction != Direction;
    Direction = direction;
    // Only a running sequence has its current act turned; on a stopped one just the direction is
    // stored.
    if (mStarted && changed) OnPlayDirChange();
    SetStarted(true);
}

void TweenActs::OnPlayForwardDone() { onForwardFinish.Invoke(); }

void TweenActs::OnPlayReverseDone() { onReverseFinish.Invoke(); }

void TweenActs::OnEnable() {
    if (playOnEnable) RePlayForward();
}

// Fires no done event and keeps the current act and direction.
void TweenActs::OnDisable() { mStarted = false; }

void TweenActs::Update() {
    if (mStarted) DoUpdate();
}

void TweenActs::DoUpdate() {
    OnUpdate();
    if (!IsFinishPlay()) return;
    // Remembered because a done handler may change the direction, and the style must act on the
    // run that ended.
    const bool forward = IsForward();
    if (forward) OnPlayForwardDone();
    else OnPlayReverseDone();
    // A done handler may have stopped or replayed the sequence itself.
    if (!IsFinishPlay()) return;
    switch (style) {
        case QvTweenStyle::Once: mStarted = false; break;
        case QvTweenStyle::Loop:
            if (forward) RePlayForward();
            else RePlayReverse();
            break;
        case QvTweenStyle::PingPong:
            // Play only flips the direction here, as the sequence still counts as started and no
            // act is current. OnStart then enters the act at the end just reached.
            Play(!forward);
            OnStart();
            break;
    }
}

void TweenActs::Reflect(Engine::Reflector<TweenActs>& r) {
    using S = TweenActs;
    r.Field("playOnEnable", &S::playOnEnable).Field("style", &S::style).Field("isIgnoreTime", &S::isIgnoreTime);
    r.Field("onForwardFinish", &S::onForwardFinish).Field("onReverseFinish", &S::onReverseFinish);
    r.Method("PlayForward", &S::PlayForward).Method("PlayReverse", &S::PlayReverse).Method("PlayToggle", &S::PlayToggle);
    r.Method("RePlayForward", &S::RePlayForward).Method("RePlayReverse", &S::RePlayReverse);
}

}  // namespace QvTool
