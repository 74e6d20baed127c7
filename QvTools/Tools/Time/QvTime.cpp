/*
 * Runs the per-frame tick of the toolkit clock and the coroutines behind the delayed and progress
 * callbacks. The launchers clean up the duration, move the callback into a routine and start it;
 * the routine then polls an engine clock frame by frame or awaits one delay. Those waits use
 * engine time only, so the toolkit scale does not affect them. The tick advances the shared static
 * time and tick number first, then lets handlers and counters see the new values.
 */
#include "QvTools/Tools/Time/QvTime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "Engine/Time/Routine.h"
#include "Engine/Time/Routines.h"
#include "Engine/Time/Time.h"
#include "QvTools/Tools/Time/_StaticQvTimeCount.h"

namespace QvTool {
namespace {

// A wait that could never end (NaN) or has already ended (negative) ends at once.
float Span(float seconds) { return seconds > 0 ? seconds : 0; }

// Capping happens in double before the cast, because converting an out-of-range value to int is
// undefined. For example 1.2345 s gives 1234 ms, while 3,000,000 s would be 3e9 ms and becomes
// 2147483647.
int WholeMilliseconds(float seconds) {
    const double ms = std::trunc(static_cast<double>(Span(seconds)) * 1000.0);
    return static_cast<int>(std::min(ms, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

void Call(const std::function<void()>& method) {
    if (method) method();
}

Engine::Routine WaitFrames(int frameCount, std::function<void()> method) {
    const int start = Engine::Time::frameCount;
    while (Engine::Time::frameCount - start < frameCount) co_await Engine::NextFrame();
    Call(method);
}

Engine::Routine WaitGameTime(float time, std::function<void()> method) {
    const double start = Engine::Time::timeAsDouble;
    while (Engine::Time::timeAsDouble - start < time) co_await Engine::NextFrame();
    Call(method);
}

Engine::Routine WaitMilliseconds(int milliseconds, std::function<void()> method) {
    co_await Engine::Delay(milliseconds);
    Call(method);
}

// `now` points at the engine clock to measure on, read afresh at every step.
Engine::Routine Progress(float time, const double* now, std::function<void(float)> method) {
    const double start = *now;
    for (;;) {
        // The loop leaves before reporting an overshoot: with a time of 1 and frames of 0.4 s the
        // callback gets 0, 0.4, 0.8 and then exactly 1, not 1.2.
        const double elapsed = *now - start;
        if (elapsed >= time) break;
        if (method) method(static_cast<float>(elapsed));
        co_await Engine::NextFrame();
    }
    if (method) method(time);
}

}  // namespace

void QvTime::SetTimeScale(float value) {
    // NaN equals nothing, so it passes this test and is turned into 0 by the comparison below.
    if (value == m_timeScale) return;
    m_timeScale = value > 0 ? value : 0;
}

Engine::EventToken QvTime::AddUpdateEvent(OnUpdate handler) {
    Load();
    return eventOnUpdate.Add(std::move(handler));
}

void QvTime::LaunchForWaitFrame(int frameCount, std::function<void()> method) {
    Engine::Routines::Start(WaitFrames(frameCount, std::move(method)));
}

void QvTime::LaunchForWaitGameTime(float time, std::function<void()> method) {
    Engine::Routines::Start(WaitGameTime(Span(time), std::move(method)));
}

void QvTime::LaunchForWaitSecond(float second, std::function<void()> method) {
    Engine::Routines::Start(WaitMilliseconds(WholeMilliseconds(second), std::move(method)));
}

void QvTime::LaunchAfterWait(float second, bool isIgnoreTimeScale, std::function<void()> method) {
    if (isIgnoreTimeScale) LaunchForWaitSecond(second, std::move(method));
    else LaunchForWaitGameTime(second, std::move(method));
}

void QvTime::LaunchForGameTime(float time, std::function<void(float)> method) {
    Engine::Routines::Start(Progress(Span(time), &Engine::Time::timeAsDouble, std::move(method)));
}

void QvTime::LaunchForUnscaleTime(float time, std::function<void(float)> method) {
    Engine::Routines::Start(Progress(Span(time), &Engine::Time::unscaledTimeAsDouble, std::move(method)));
}

void QvTime::LanuchForWait(float second, bool isIgnoreTimeScale, std::function<void(float)> method) {
    if (isIgnoreTimeScale) LaunchForUnscaleTime(second, std::move(method));
    else LaunchForGameTime(second, std::move(method));
}

// The tick number is deliberately left alone: running counters compare their start tick with it,
// and a restarted number could match one again and make that counter skip a tick.
void QvTime::Reset() {
    time = 0;
    m_timeScale = 1;
    eventOnUpdate.Clear();
}

void QvTime::Update() {
    // A clock placed by hand beside the service would tick everything twice.
    if (!IsStoredInstance()) return;
    time += deltaTime();
    // Raised before the handlers run, so a counter started by a handler in tick 6 records 6 and is
    // skipped by the Tick below, while one started earlier recorded 5 and advances now.
    ++m_tickCount;
    eventOnUpdate.Invoke();
    _StaticQvTimeCount::Tick();
}

}  // namespace QvTool
