#pragma once
// FsmTimer: a running length of time on one clock. Actions keep timers as fields and start them in
// OnEnter; a timer is a plain value, so keeping one costs nothing per frame.

#include "QvTools/Fsm/Core/FsmTimeType.h"

namespace QvTool::Fsm {

class Fsm;

struct FsmTimer {
    float startTime = 0;   ///< the clock's reading when the timer started
    float overTime = 0;    ///< the reading at which it runs out
    float time = 0;        ///< the total length in seconds
    bool isRealTime = false;

    /// Starts on the clock `timerType` names (Fsm: the machine's own clock).
    void Init(const Fsm& fsm, float totalTime, FsmTimeType timerType);
    void Init(float totalTime, bool isRealTime);

    /// The clock is at or past `overTime`: at once for a total of 0 or less.
    bool IsTimeOver() const;
    /// The elapsed fraction, 0..1; 1 for a total of 0 or less, 0 when the clock went back.
    float GetProgress() const;
};

}  // namespace QvTool::Fsm
