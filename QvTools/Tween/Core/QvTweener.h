#pragma once
// QvTweener: the base of every tween component. It drives a progress factor from 0 to 1 (or back)
// at 1 / duration per second after an optional delay, shapes it with the record's easing curve (a
// built-in easing by its formula: AnimationCurve::EvaluateExact) and hands the result to OnUpdate,
// which writes the animated value.
//
// Clock: the engine's unscaled time when tweenParams.ignoreTimeScale and not useFixedUpdate, else
// the scaled one (the physics clock inside the physics step). Never the toolkit clock QvTime.
// Steps: Start runs one step; then each Update (or each FixedUpdate with useFixedUpdate). The step
// that fixes the start time adds nothing; nothing is sampled while the delay runs.
// Styles: Once ends a pass at either end: the directional event (onForwardFinished, or
// onReverseFinished when playing backwards), the clamped final sample, the component disabled,
// onFinished, and Destroy when destoryOnFinished. Loop wraps (both ways) and fires the event of
// the end it passed after wrapping; PingPong fires it, turns round and reflects the overshoot.
// Loop and PingPong never end by themselves.
// A zero duration never divides: each step adds exactly one whole pass in the play direction, so
// a forward pass ends at 1 with the forward events and a reverse pass at 0 with the reverse events.
// Event handlers run inside the step and may play, reset or destroy the tweener; the step reads the
// factor again after each directional event. Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Tween/Core/QvTweenParams.h"
#include "QvTools/Tween/Core/TweenDirection.h"

namespace QvTool {

class QvTweener : public Engine::Behaviour {
    ENGINE_TYPE(QvTweener, "QvTool.QvTweener", Engine::Behaviour)
public:
    QvTweenParams tweenParams{1.0f};
    /// Destroy the component when a Once pass ends.
    bool destoryOnFinished = false;
    Engine::EventList<> onForwardFinished;
    Engine::EventList<> onReverseFinished;
    Engine::EventList<> onFinished;

    /// The raw progress; setting it clamps to 0..1 (nothing is sampled).
    float tweenFactor() const { return mFactor; }
    void SetTweenFactor(float value);
    /// Signed progress per second, its sign the play direction; ±1000 for a zero duration. Reading
    /// it recomputes the rate when the duration changed since the last read (keeping the sign).
    float amountPerDelta();
    TweenDirection direction() { return amountPerDelta() < 0.0f ? TweenDirection::Reverse : TweenDirection::Forward; }
    /// The clock this tweener runs on (see above).
    float CurrentTime() const;
    float CurrentDelta() const;

    /// Sets the direction, enables the component (a disabled one starts a new pass with a fresh
    /// delay) and runs one step at once, on top of the frame's own step when it was running.
    virtual void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// A new pass from the start (or the end) value: samples it, then plays that way.
    void RePlayForward();
    void RePlayReverse();
    /// Samples the start (or end) value and stops, ready for a new pass.
    void ResetToStart();
    void ResetToEnd();
    /// Samples the end the current direction starts from (1 when backwards, else 0) and stops.
    void ToggleReset();
    /// Turns the direction round (forwards when at 0) and enables; the start time is kept.
    void Toggle();
    /// Hands the eased factor (clamped factor through the curve, the curve's result unclamped) to
    /// OnUpdate. Does not change the factor.
    void Sample(float factor);
    /// Takes the record, starts a new pass at factor 0 (pending start) and enables. The rate becomes
    /// |1 / duration| (forward) for a duration above 0, 1000 for one below 0, and stays as it was
    /// for a zero duration.
    void SetTweenParam(const QvTweenParams& params);
    void SetDelay(float delay) { tweenParams.delay = delay; }
    /// One step of the driver.
    void DoUpdate();

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}
    virtual void SetCurrentValueToStart() {}
    virtual void SetCurrentValueToEnd() {}

    /// `go`'s existing T, else a new one, given the record of a linear one-pass tween of `duration`
    /// after `delay` on the unscaled clock, with the onFinished listeners removed; it runs from its
    /// next step. nullptr, after the error "Unable to add <T's full name> to " (with `go` as
    /// context), when none can be added.
    template <class T>
    static T* Begin(Engine::SceneObject* go, float duration, float delay);

    /// Fields "tweenParams", "destoryOnFinished", "onForwardFinished", "onReverseFinished", "onFinished".
    static void Reflect(Engine::Reflector<QvTweener>& r);

protected:
    QvTweener() = default;

    /// Writes the value for an eased factor.
    virtual void OnUpdate(float factor) = 0;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

    bool mStarted = false;
    float mStartTime = 0.0f;
    float mDuration = 0.0f;
    float mAmountPerDelta = 1000.0f;
    float mFactor = 0.0f;

private:
    /// The curve segment of the last sample, where the next one's key search starts.
    int mCurveSegment = 0;

    /// Ends a Once pass: event, clamped sample, disable, onFinished, optional destroy.
    void FinishOnce();
    /// Fires `list`; false when a handler destroyed this tweener at once (stop touching it).
    bool InvokeAlive(Engine::EventList<>& list);
    void ResetTo(float factor);
};

template <class T>
T* QvTweener::Begin(Engine::SceneObject* go, float duration, float delay) {
    T* tweener = go ? go->GetComponent<T>() : nullptr;
    if (!tweener && go) tweener = go->AddComponent<T>();
    if (!tweener) {
        Engine::Debug::LogError("Unable to add " + T::StaticType().fullName + " to ", go);
        return nullptr;
    }
    tweener->SetTweenParam(QvTweenParams(QvCurveType::Linear, duration, delay, true, QvTweenStyle::Once, false));
    tweener->onFinished.RemoveAllListeners();
    return tweener;
}

}  // namespace QvTool
