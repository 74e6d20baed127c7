/*
 * Advances a progress factor and turns it into OnUpdate calls. Start, Update, FixedUpdate and Play
 * all lead to DoUpdate, which fixes the start time, adds to the factor, applies the repeat style
 * and samples. The play direction is held only in the sign of mAmountPerDelta, and a false
 * mStarted makes the next step fix a new start time.
 */
#include "QvTools/Tween/Core/QvTweener.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Object.h"
#include "Engine/Time/Time.h"

namespace QvTool {
namespace {

constexpr float kZeroDurationRate = 1000.0f;

}  // namespace

void QvTweener::Reflect(Engine::Reflector<QvTweener>& r) {
    r.Field("tweenParams", &QvTweener::tweenParams)
        .Field("destoryOnFinished", &QvTweener::destoryOnFinished)
        .Field("onForwardFinished", &QvTweener::onForwardFinished)
        .Field("onReverseFinished", &QvTweener::onReverseFinished)
        .Field("onFinished", &QvTweener::onFinished);
    r.Method("PlayForward", &QvTweener::PlayForward)
        .Method("PlayReverse", &QvTweener::PlayReverse)
        .Method("RePlayForward", &QvTweener::RePlayForward)
        .Method("RePlayReverse", &QvTweener::RePlayReverse)
        .Method("ResetToStart", &QvTweener::ResetToStart)
        .Method("ResetToEnd", &QvTweener::ResetToEnd)
        .Method("Toggle", &QvTweener::Toggle)
        .Method("SetDelay", &QvTweener::SetDelay);
}

void QvTweener::SetTweenFactor(float value) { mFactor = std::clamp(value, 0.0f, 1.0f); }

// mDuration is the duration the stored rate was worked out for, so the division runs only after a
// change. With a stored -1000 and a new duration of 0.25, the rate becomes -4: the magnitude is
// new, the direction stays.
float QvTweener::amountPerDelta() {
    const float duration = tweenParams.duration;
    // The stored sign is the direction, for a zero duration too.
    if (duration == 0.0f) return mAmountPerDelta < 0.0f ? -kZeroDurationRate : kZeroDurationRate;
    if (duration != mDuration) {
        mDuration = duration;
        const float rate = std::abs(1.0f / duration);
        mAmountPerDelta = mAmountPerDelta < 0.0f ? -rate : rate;
    }
    return mAmountPerDelta;
}

float QvTweener::CurrentTime() const {
    const bool unscaled = tweenParams.ignoreTimeScale && !tweenParams.useFixedUpdate;
    return unscaled ? Engine::Time::unscaledTime : Engine::Time::time;
}

float QvTweener::CurrentDelta() const {
    // Must pick the same clock as CurrentTime, or the delay and the progress would run on
    // different clocks.
    const bool unscaled = tweenParams.ignoreTimeScale && !tweenParams.useFixedUpdate;
    return unscaled ? Engine::Time::unscaledDeltaTime : Engine::Time::deltaTime;
}

void QvTweener::Play(bool forward) {
    const float rate = std::abs(amountPerDelta());
    mAmountPerDelta = forward ? rate : -rate;
    // mStarted is cleared only for a disabled tweener, so turning a running one round does not
    // wait out the delay again.
    if (!enabled()) {
        SetEnabled(true);
        mStarted = false;
    }
    DoUpdate();
}

void QvTweener::RePlayForward() {
    mStarted = false;
    mFactor = 0.0f;
    Sample(0.0f);
    // Disabling makes Play take its restart branch, which enables the component again and fixes a
    // new start time.
    SetEnabled(false);
    Play(true);
}

void QvTweener::RePlayReverse() {
    mStarted = false;
    mFactor = 1.0f;
    Sample(1.0f);
    SetEnabled(false);
    Play(false);
}

void QvTweener::ResetTo(float factor) {
    mStarted = false;
    mFactor = factor;
    Sample(factor);
    SetEnabled(false);
}

void QvTweener::ResetToStart() { ResetTo(0.0f); }

void QvTweener::ResetToEnd() { ResetTo(1.0f); }

void QvTweener::ToggleReset() {
    ResetTo(amountPerDelta() < 0.0f ? 1.0f : 0.0f);
}

void QvTweener::Toggle() {
    const float a = amountPerDelta();
    // At 0 the direction is forced forwards, since a reverse pass from there would have nowhere to
    // go. At factor 0.4 a rate of 2 becomes -2.
    mAmountPerDelta = mFactor > 0.0f ? -a : std::abs(a);
    SetEnabled(true);
}

void QvTweener::Sample(float factor) {
    factor = std::clamp(factor, 0.0f, 1.0f);
    if (tweenParams.animationCurve.length() > 0) factor = tweenParams.animationCurve.EvaluateExact(factor, mCurveSegment);
    OnUpdate(factor);
}

void QvTweener::SetTweenParam(const QvTweenParams& params) {
    tweenParams = params;
    mStarted = false;
    mFactor = 0.0f;
    // Recorded together with the rate, so that amountPerDelta sees no change and keeps the value
    // chosen below, including the fixed rate for a negative duration.
    mDuration = params.duration;
    if (params.duration > 0.0f) mAmountPerDelta = std::abs(1.0f / params.duration);
    else if (params.duration < 0.0f) mAmountPerDelta = kZeroDurationRate;
    SetEnabled(true);
}

void QvTweener::DoUpdate() {
    float delta = CurrentDelta();
    const float now = CurrentTime();
    if (!mStarted) {
        mStarted = true;
        mStartTime = now + tweenParams.delay;
        // The frame time before the start must not count as progress. With no delay the step still
        // goes on and samples the current factor, and a zero duration still adds its whole pass.
        delta = 0.0f;
    }
    if (now < mStartTime) return;

    const bool zeroDuration = tweenParams.duration == 0.0f;
    const float rate = amountPerDelta();
    mFactor += zeroDuration ? (rate < 0.0f ? -1.0f : 1.0f) : delta * rate;

    switch (tweenParams.style) {
    case QvTweenStyle::PingPong:
        if (mFactor > 1.0f) {
            if (!InvokeAlive(onForwardFinished)) return;
            // Read after the event because a handler may have moved the factor. An overshoot to
            // 1.2 is reflected to 0.8; in the branch below, -0.2 becomes 0.2.
            const float f = mFactor;
            mAmountPerDelta = -mAmountPerDelta;
            mFactor = 1.0f - (f - std::floor(f));
        } else if (mFactor < 0.0f) {
            if (!InvokeAlive(onReverseFinished)) return;
            const float f = mFactor;
            mAmountPerDelta = -mAmountPerDelta;
            mFactor = -f - std::floor(-f);
        }
        Sample(mFactor);
        return;
    case QvTweenStyle::Loop:
        // Wrapped first, so a handler sees the factor of the new pass.
        if (mFactor > 1.0f) {
            // 1.25 wraps to 0.25, and below, -0.25 wraps to 0.75. Exactly 1 does not wrap, so the
            // end value can be sampled.
            mFactor -= std::floor(mFactor);
            if (!InvokeAlive(onForwardFinished)) return;
        } else if (mFactor < 0.0f) {
            mFactor -= std::floor(mFactor);
            if (!InvokeAlive(onReverseFinished)) return;
        }
        Sample(mFactor);
        return;
    case QvTweenStyle::Once:
        // Both ends are inclusive: a factor landing exactly on 1 is sampled here and the pass
        // finishes on the next step.
        if (!zeroDuration && mFactor >= 0.0f && mFactor <= 1.0f) {
            Sample(mFactor);
            return;
        }
        FinishOnce();
        return;
    }
}

bool QvTweener::InvokeAlive(Engine::EventList<>& list) {
    Engine::Ref<QvTweener> self(this);
    list.Invoke();
    // A handler may have destroyed this tweener outright.
    return static_cast<bool>(self);
}

void QvTweener::FinishOnce() {
    if (!InvokeAlive(amountPerDelta() < 0.0f ? onReverseFinished : onForwardFinished)) return;
    Engine::Ref<QvTweener> self(this);
    mFactor = std::clamp(mFactor, 0.0f, 1.0f);
    Sample(mFactor);
    // Disabled before onFinished fires, so a listener that plays the tweener again is not switched
    // off afterwards. The reference is checked before destoryOnFinished is read, as a listener may
    // have destroyed the tweener.
    SetEnabled(false);
    onFinished.Invoke();
    if (self && destoryOnFinished) Engine::Destroy(this);
}

// Runs the first step whichever of the two update calls drives the later ones.
void QvTweener::Start() { DoUpdate(); }

void QvTweener::Update() {
    if (!tweenParams.useFixedUpdate) DoUpdate();
}

void QvTweener::FixedUpdate() {
    if (tweenParams.useFixedUpdate) DoUpdate();
}

// The factor is kept, so a tweener enabled again waits out its delay and then carries on from
// where it stopped.
void QvTweener::OnDisable() { mStarted = false; }

}  // namespace QvTool
