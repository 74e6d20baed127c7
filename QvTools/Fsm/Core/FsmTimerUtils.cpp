/*
 * Answers time questions on either of two clocks and formats a time as text. GetCurrentTime picks
 * the clock, and the elapsed-time tests and the fraction are built on it. The counters below are
 * shared by Update, which adds to them, and Realtime, which subtracts the paused sum; game time
 * does not use them.
 */
#include "QvTools/Fsm/Core/FsmTimerUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "Engine/Core/Debug.h"
#include "Engine/Time/Time.h"

namespace QvTool::Fsm::FsmTimerUtils {

namespace {
float totalEditorPlayerPausedTime = 0;
float realtimeLastUpdate = 0;
int frameCountLastUpdate = 0;
}  // namespace

float Realtime() { return static_cast<float>(Engine::Time::realtimeSinceStartup) - totalEditorPlayerPausedTime; }

float GameTime() { return Engine::Time::time; }

float GetDeltaTime(bool isReal) { return isReal ? Engine::Time::unscaledDeltaTime : Engine::Time::deltaTime; }

float GetCurrentTime(bool isRealTime) { return isRealTime ? Realtime() : GameTime(); }

bool IsTimeOver(float overTime, bool ignoreTime) { return GetCurrentTime(ignoreTime) >= overTime; }

bool IsTimeOver(float totalTime, float startTime, bool ignoreTime) {
    return GetCurrentTime(ignoreTime) >= startTime + totalTime;
}

float GetTimeCountPercent(float totalTime, float startTime, bool ignoreTime) {
    // Written as a negated test so that NaN also counts as complete, and the division below never
    // sees zero.
    if (!(totalTime > 0)) return 1;
    const float percent = (GetCurrentTime(ignoreTime) - startTime) / totalTime;
    return std::clamp(percent, 0.0f, 1.0f);
}

std::string FormatTime(float time) {
    // As a time of day of `time` seconds: whole ticks of 100 ns, minutes taken within the hour.
    const std::int64_t ticks = static_cast<std::int64_t>(static_cast<double>(time) * 1e7);
    const std::int64_t dayTicks = 864000000000LL;
    // C++ remainders keep the sign of the dividend, so a day is added to bring negative times into
    // range: -1 second gives "59:59:00".
    const std::int64_t ofDay = ((ticks % dayTicks) + dayTicks) % dayTicks;
    // Hours are dropped: 3661.25 seconds is minute 61, shown as 01, giving "01:01:25".
    const int minutes = static_cast<int>(ofDay / 600000000LL % 60);
    const int seconds = static_cast<int>(ofDay / 10000000LL % 60);
    const int hundredths = static_cast<int>(ofDay / 100000LL % 100);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", minutes, seconds, hundredths);
    return text;
}

void Update() {
    const float now = static_cast<float>(Engine::Time::realtimeSinceStartup);
    // Two calls in frame 7 at readings 20 and 23 add 3 seconds of pause, so Realtime still gives
    // 20 at reading 23 if nothing was counted before. This must run before the two stored readings
    // are overwritten.
    if (Engine::Time::frameCount == frameCountLastUpdate) totalEditorPlayerPausedTime += now - realtimeLastUpdate;
    realtimeLastUpdate = now;
    frameCountLastUpdate = Engine::Time::frameCount;
}

void DebugLog() {
    Engine::Debug::Log("LastFrameCount: " + std::to_string(frameCountLastUpdate));
    Engine::Debug::Log("PausedTime: " + std::to_string(totalEditorPlayerPausedTime));
    Engine::Debug::Log("Realtime: " + std::to_string(Realtime()));
}

void Reset() {
    totalEditorPlayerPausedTime = 0;
    realtimeLastUpdate = 0;
    frameCountLastUpdate = 0;
}

}  // namespace QvTool::Fsm::FsmTimerUtils
