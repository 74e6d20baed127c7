#pragma once
// QvTimer: a scene timer whose current time runs from 0 up to `maxTime` and rests there, either by
// itself each frame (`useUpdate`) or when code pushes it, raising onTimer(current, maximum) on every
// change and onTimerDone on reaching the maximum.
//
// Its own advance uses the engine's frame delta (unscaled with `ignoreTimeScale`), times
// `deltaFactor` when that is enabled; the toolkit clock's scale does not apply. AddTimeInTime adds
// time smoothly through a time counter bound to the timer: a later smooth add takes the counter
// over, builds on the earlier one's target, and the earlier one's `done` is never called.
// Disabling with `resetOnDisable` ends the smooth add without completion; the current time stays.
// Main thread only.

#include <functional>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"
#include "QvTools/Common/DataStructure/EnableVariable.h"
#include "QvTools/Tools/Time/QvTimeCountHandle.h"

namespace QvTool {

class QvTimer : public Engine::Behaviour {
    ENGINE_TYPE(QvTimer, "QvTool.QvTimer", Engine::Behaviour)
public:
    bool useUpdate = false;
    bool ignoreTimeScale = false;
    EnableVariable<float> deltaFactor{false, 1.0f};
    /// Kept within 0..maxTime by every operation that changes it, except a direct store.
    float curTime = 0;
    float maxTime = 10;
    Engine::EventList<float, float> onTimer;
    Engine::EventList<> onTimerDone;
    bool resetOnDisable = true;
    /// The target of the smooth add in progress.
    float toValue_AddTime = 0;
    bool isAddTimeing = false;
    /// The counter of the last smooth add.
    QvTimeCountHandle qvTimeCount;

    /// The engine's frame delta (unscaled with ignoreTimeScale) times deltaFactor when enabled.
    float DeltaTime() const;
    float MaxTime() const { return maxTime; }
    bool IsDone() const { return curTime == maxTime; }

    /// Below the maximum: advances by DeltaTime() x speed, then RefreshTimer(); else nothing.
    void UpdateTimer(float speed);
    void AddCurTime(float addValue);
    void SetCurTime(float time);
    /// onTimer(curTime, maxTime), then onTimerDone when at the maximum.
    void RefreshTimer();
    void TimerDone() { onTimerDone.Invoke(); }
    /// No clamping, no event.
    void SetMaxTime(float time) { maxTime = time; }
    /// To 0, without an event.
    void ResetTimer() { curTime = 0; }
    /// Adds `addValue` over `time` seconds (the toolkit clock with `ignoreTimeScale`, else the
    /// engine's scaled time); at once, with `done` called, when `time` is not above 0. onTimer fires inside
    /// the call with the time unchanged, then on each tick; `done` once the add completes.
    void AddTimeInTime(float addValue, float time, bool ignoreTimeScale, std::function<void()> done = {});

    /// Fields "useUpdate", "ignoreTimeScale", "deltaFactor", "curTime", "maxTime", "onTimer",
    /// "onTimerDone", "resetOnDisable"; bindable methods "UpdateTimer", "AddCurTime", "SetCurTime",
    /// "RefreshTimer", "TimerDone", "SetMaxTime", "ResetTimer".
    static void Reflect(Engine::Reflector<QvTimer>& r);

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool m_countStarted = false;
};

}  // namespace QvTool
