/*
 * Runs a callback once after a wait, or on each frame for a duration, by means of engine
 * coroutines. The public functions check the owner and the callback, then move the callback into a
 * routine and start it. The reporting forms share one routine that takes its clock as a function
 * pointer, and the forms with a time-scale flag just choose between two others. Nothing here
 * cancels a started routine.
 */
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"

#include <climits>
#include <cmath>
#include <utility>

#include "Engine/Time/Routine.h"
#include "Engine/Time/Routines.h"
#include "Engine/Time/Time.h"

namespace QvTool::QvExtension {
namespace {

// Clock readings are taken in double and their differences compared in float, so that a reported
// progress value below the duration never rounds up to it.
double GameClock() { return Engine::Time::timeAsDouble; }
double UnscaledClock() { return Engine::Time::unscaledTimeAsDouble; }

int Milliseconds(float second) {
    // Written as a negated test so that NaN gives 0 too, as do zero and negative times.
    if (!(second > 0)) return 0;
    const double ms = std::trunc(static_cast<double>(second * 1000.0f));
    // Converting a double beyond the int range is undefined, so large values are capped before the
    // cast. Fractions are cut off: 1.2345 seconds gives 1234 ms.
    return ms >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(ms);
}

// The callback is taken by value in these routines, so it lives in the coroutine frame; a
// reference could dangle after the first suspension.
Engine::Routine AfterNextFrame(std::function<void()> method) {
    co_await Engine::NextFrame();
    method();
}

Engine::Routine AfterFrames(int frameCount, std::function<void()> method) {
    // Started at frame 100 with a count of 2, the wait ends at frame 102. A count of 0 or less
    // waits for no frame.
    const int start = Engine::Time::frameCount;
    while (Engine::Time::frameCount - start < frameCount) co_await Engine::NextFrame();
    method();
}

Engine::Routine AfterGameTime(float time, std::function<void()> method) {
    const double start = GameClock();
    while (static_cast<float>(GameClock() - start) < time) co_await Engine::NextFrame();
    method();
}

Engine::Routine AfterDelay(int milliseconds, std::function<void()> method) {
    co_await Engine::Delay(milliseconds);
    method();
}

Engine::Routine ForTime(float time, std::function<void(float)> method, double (*clock)()) {
    const double start = clock();
    for (;;) {
        const float elapsed = static_cast<float>(clock() - start);
        // Written so that a NaN duration ends at once instead of reporting forever.
        if (!(elapsed < time)) break;
        method(elapsed);
        co_await Engine::NextFrame();
    }
    // The last report is exactly the duration, even when a frame overshoots. With 0.05 seconds and
    // frames of 0.02, the reports are 0, 0.02, 0.04 and 0.05.
    method(time);
}

}  // namespace

void LaunchAfterEndOfFrame(LaunchOwner t, std::function<void()> method) {
    // The owner is tested only here and is not passed to the routine, so a callback that uses it
    // must check that it is still alive, as the delayed fade does with its Ref.
    if (!t.given || !method) return;
    Engine::Routines::Start(AfterNextFrame(std::move(method)));
}

void LaunchAfterFrames(LaunchOwner t, int frameCount, std::function<void()> method) {
    if (!t.given || !method) return;
    Engine::Routines::Start(AfterFrames(frameCount, std::move(method)));
}

void LaunchAfterGameTime(LaunchOwner t, float time, std::function<void()> method) {
    if (!t.given || !method) return;
    Engine::Routines::Start(AfterGameTime(time, std::move(method)));
}

void LaunchAfterRealTime(LaunchOwner t, float second, std::function<void()> method) {
    if (!t.given || !method) return;
    Engine::Routines::Start(AfterDelay(Milliseconds(second), std::move(method)));
}

void LaunchAfterTime(LaunchOwner t, float seconds, bool isIgnoreTimeScale, std::function<void()> method) {
    if (isIgnoreTimeScale) LaunchAfterRealTime(t, seconds, std::move(method));
    else LaunchAfterGameTime(t, seconds, std::move(method));
}

void LaunchForGameTime(LaunchOwner t, float time, std::function<void(float)> method) {
    if (!t.given || !method) return;
    Engine::Routines::Start(ForTime(time, std::move(method), &GameClock));
}

void LaunchForUnscaleTime(LaunchOwner t, float time, std::function<void(float)> method) {
    if (!t.given || !method) return;
    Engine::Routines::Start(ForTime(time, std::move(method), &UnscaledClock));
}

void LanuchForRealTime(LaunchOwner t, float second, bool isIgnoreTimeScale, std::function<void(float)> method) {
    if (isIgnoreTimeScale) LaunchForUnscaleTime(t, second, std::move(method));
    else LaunchForGameTime(t, second, std::move(method));
}

}  // namespace QvTool::QvExtension
