/*
 * Stores a start and an end reading of one clock and compares the current reading with them on
 * request, so a timer needs no ticking.
 */
#include "QvTools/Fsm/Core/FsmTimer.h"

#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/FsmTimerUtils.h"

namespace QvTool::Fsm {

void FsmTimer::Init(const Fsm& fsm, float totalTime, FsmTimeType timerType) {
    // The clock is resolved once, here; changing the machine's isRealTime later does not move a
    // running timer.
    Init(totalTime, fsm.IsRealTime(timerType));
}

void FsmTimer::Init(float totalTime, bool realTime) {
    isRealTime = realTime;
    time = totalTime;
    startTime = FsmTimerUtils::GetCurrentTime(realTime);
    // Started at reading 10 for 5 seconds, it runs out at 15; at 12 the progress is 0.4.
    overTime = startTime + totalTime;
}

bool FsmTimer::IsTimeOver() const { return FsmTimerUtils::IsTimeOver(overTime, isRealTime); }

float FsmTimer::GetProgress() const { return FsmTimerUtils::GetTimeCountPercent(time, startTime, isRealTime); }

}  // namespace QvTool::Fsm
