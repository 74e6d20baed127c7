#pragma once
// TweenActs: a component that plays an ordered list of timed acts one after the other, forward or
// backward, once, looping or ping-ponging (`style`). TweenActs1<T> holds the acts; the concrete
// sequences decide what entering and advancing an act does to the scene.
//
// Clock: the engine's time since start-up, unscaled with `isIgnoreTime`, else scaled.
// Each frame while running: the current act advances; when it ends the next one in the play
// direction is entered at the current time (the overshoot is dropped). Past either end the done
// event of the direction fires, then Once stops, Loop replays from that end, PingPong turns round
// (the act at the turn plays once each way).
// A sequence stopped and started again goes on with its current act measured from that act's
// earlier start, so the time spent stopped counts as elapsed.
// Resets stand the sequence at its start (the first act at factor 0) or its end (the last act at
// factor 0 in reverse, which shows its own target). Main thread only.

#include <typeindex>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "QvTools/Tween/Acts/TweenActParam.h"
#include "QvTools/Tween/Core/QvTweenStyle.h"

namespace QvTool {

class TweenActs : public Engine::Behaviour {
    ENGINE_TYPE(TweenActs, "QvTool.TweenActs", Engine::Behaviour)
public:
    bool playOnEnable = true;
    QvTweenStyle style = QvTweenStyle::Once;
    bool isIgnoreTime = false;
    Engine::EventList<> onForwardFinish;
    Engine::EventList<> onReverseFinish;
    /// The sum of the act durations when the sequence last started (for inspection).
    float totalDuration = 0.0f;
    /// Toggle until first played, which counts as not forward.
    TweenDirection Direction = TweenDirection::Toggle;

    bool Started() const { return mStarted; }
    /// true on a stopped sequence starts it (totalDuration, OnStart); false stops it.
    void SetStarted(bool value);
    bool IsForward() const { return Direction == TweenDirection::Forward; }
    float CurTime() const;
    float DeltaTime() const;

    virtual TweenActParam* GetCurrentActParam() = 0;
    virtual float TotalDuration() const = 0;
    virtual int Count() const = 0;
    virtual std::type_index GetTargetType() const = 0;
    /// -1 at or past Count, 0 at or below index 0, else the durations of the acts before it.
    virtual float GetStartTime(int index) const = 0;
    /// Enters the first act of the play direction unless an act is current.
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
    /// Running with no act current: the run has passed an end.
    virtual bool IsFinishPlay() const = 0;
    /// An index inside 0..Count-1 enters that act at CurTime; any other leaves none current.
    virtual void SetCurActIndex(int index) = 0;
    virtual int CurActIndex() const = 0;

    virtual void ResetToStart() = 0;
    virtual void ResetToEnd() = 0;
    void ResetCurrent();
    void RePlayForward();
    void RePlayReverse();
    /// Sets the direction (turning the current act round when it changes while running) and starts
    /// a stopped sequence.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Forward unless the direction is Forward.
    void PlayToggle() { Play(!IsForward()); }

    /// Fields "playOnEnable", "style", "isIgnoreTime", "onForwardFinish", "onReverseFinish";
    /// methods "PlayForward", "PlayReverse", "PlayToggle", "RePlayForward", "RePlayReverse".
    static void Reflect(Engine::Reflector<TweenActs>& r);

protected:
    TweenActs() = default;

    virtual void OnPlayDirChange() = 0;
    virtual void OnPlayForwardDone();
    virtual void OnPlayReverseDone();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void DoUpdate();

    bool mStarted = false;
};

}  // namespace QvTool
