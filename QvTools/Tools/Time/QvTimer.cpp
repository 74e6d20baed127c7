/*
 * Moves a current time between 0 and maxTime and raises events as it goes. It can advance per
 * frame, be set directly, or be eased to a target by a pooled counter whose callback writes the
 * time. These paths all end in RefreshTimer, which raises the events. The easing flag and target
 * are shared by AddTimeInTime, its callback and OnDisable.
 */
#include "QvTools/Tools/Time/QvTimer.h"

#include <algorithm>

#include "Engine/Core/Ref.h"
#include "Engine/Time/Time.h"
#include "QvTools/Tools/Time/_StaticQvTimeCount.h"

namespace QvTool {

float QvTimer::DeltaTime() const {
    const float delta = ignoreTimeScale ? Engine::Time::unscaledDeltaTime : Engine::Time::deltaTime;
    return deltaFactor.enable ? delta * deltaFactor.value : delta;
}

void QvTimer::UpdateTimer(float speed) {
    // A timer already at the maximum stops here, so onTimerDone does not fire again each frame.
    if (!(curTime < maxTime)) return;
    curTime = std::clamp(curTime + DeltaTime() * speed, 0.0f, maxTime);
    RefreshTimer();
}

void QvTimer::AddCurTime(float addValue) {
    curTime = std::clamp(curTime + addValue, 0.0f, maxTime);
    RefreshTimer();
}

void QvTimer::SetCurTime(float time) {
    curTime = std::clamp(time, 0.0f, maxTime);
    RefreshTimer();
}

void QvTimer::RefreshTimer() {
    onTimer.Invoke(curTime, maxTime);
    // Exact equality works because the callers clamp: 9.9 plus 0.3 with a maximum of 10 stores 10
    // itself.
    if (curTime == maxTime) onTimerDone.Invoke();
}

void QvTimer::AddTimeInTime(float addValue, float time, bool isIgnoreTimeScale, std::function<void()> done) {
    // NaN counts as no time: a count of it could never end.
    if (!(time > 0)) {
        AddCurTime(addValue);
        if (done) done();
        return;
    }
    const float from = curTime;
    // An add made during another builds on the pending target: going from 2 to 7 and adding 3 at 4
    // eases from 4 to 10, so none of the first add is lost.
    const float base = isAddTimeing ? toValue_AddTime : curTime;
    isAddTimeing = true;
    toValue_AddTime = std::clamp(base + addValue, 0.0f, maxTime);
    m_countStarted = true;
    qvTimeCount = _StaticQvTimeCount::DoQvTimeCount(
        this, time,
        [self = Engine::Ref<QvTimer>(this), from, time, done = std::move(done)](float cur, float) {
            QvTimer* timer = self.Get();
            if (!timer) return;
            timer->curTime = std::clamp(from + (timer->toValue_AddTime - from) * std::clamp(cur / time, 0.0f, 1.0f), 0.0f,
                                        timer->maxTime);
            timer->RefreshTimer();
            // The counter's last report passes its total itself, so this equality is reached. The
            // flag drops before done runs, so an add started there builds on the current time.
            if (cur == time) {
                timer->isAddTimeing = false;
                if (done) done();
            }
        },
        true, isIgnoreTimeScale);
}

void QvTimer::Update() {
    if (useUpdate) UpdateTimer(1);
}

void QvTimer::OnDisable() {
    if (!resetOnDisable) return;
    // Stopping comes before the target is cleared, as a count still running would ease the time
    // towards 0. The current time itself is kept.
    if (m_countStarted) _StaticQvTimeCount::DoStopQvTimeCount(this);
    isAddTimeing = false;
    toValue_AddTime = 0;
}

void QvTimer::Reflect(Engine::Reflector<QvTimer>& r) {
    r.Field("useUpdate", &QvTimer::useUpdate)
        .Field("ignoreTimeScale", &QvTimer::ignoreTimeScale)
        .Field("deltaFactor", &QvTimer::deltaFactor)
        .Field("curTime", &QvTimer::curTime)
        .Field("maxTime", &QvTimer::maxTime)
        .Field("onTimer", &QvTimer::onTimer)
        .Field("onTimerDone", &QvTimer::onTimerDone)
        .Field("resetOnDisable", &QvTimer::resetOnDisable)
        .Method("UpdateTimer", &QvTimer::UpdateTimer)
        .Method("AddCurTime", &QvTimer::AddCurTime)
        .Method("SetCurTime", &QvTimer::SetCurTime)
        .Method("RefreshTimer", &QvTimer::RefreshTimer)
        .Method("TimerDone", &QvTimer::TimerDone)
        .Method("SetMaxTime", &QvTimer::SetMaxTime)
        .Method("ResetTimer", &QvTimer::ResetTimer);
}

}  // namespace QvTool
