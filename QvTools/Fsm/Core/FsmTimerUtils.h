#pragma once
// FsmTimerUtils: the two clocks of the state machine. Game time is Engine::Time::time; real time is
// the real time since start-up less the time the player spent paused (counted by Update, which the
// runtime itself never calls, so Realtime normally equals the real time since start-up).
// Main thread only.

#include <string>

namespace QvTool::Fsm::FsmTimerUtils {

/// Real time since start-up less the paused time Update counted.
float Realtime();
float GameTime();
/// The unscaled frame time on real time, the scaled one otherwise.
float GetDeltaTime(bool isReal);
float GetCurrentTime(bool isRealTime);
/// True when the current time (real time when `ignoreTime`) is at or past `overTime`.
bool IsTimeOver(float overTime, bool ignoreTime);
/// True when the current time is at or past `startTime` + `totalTime`.
bool IsTimeOver(float totalTime, float startTime, bool ignoreTime);
/// 1 when `totalTime` is not above 0, else the elapsed fraction clamped to 0..1.
float GetTimeCountPercent(float totalTime, float startTime, bool ignoreTime);
/// "mm:ss:ff" (minutes of the hour, seconds, hundredths): 75.5 gives "01:15:50".
std::string FormatTime(float time);

/// Counts as paused the real time that passed since the previous call when no frame began since;
/// records the frame count and real time.
void Update();
/// Logs "LastFrameCount: ", "PausedTime: " and "Realtime: ", each with its value.
void DebugLog();
/// Forgets the paused time and the last readings (for tests).
void Reset();

}  // namespace QvTool::Fsm::FsmTimerUtils
