/*
 * Derives an act's progress from its start time, with SetDir leaving a flag that the next OnUpdate
 * settles.
 */
#include "QvTools/Tween/Acts/TweenActParam.h"

namespace QvTool {

void TweenActParam::OnStart(float curTime, TweenDirection dir) {
    StartTime = curTime;
    Direction = dir;
}

void TweenActParam::OnUpdate(float curTime) {
    float elapsed = curTime - StartTime;
    if (needReverse) {
        // The time already spent becomes the time still to go.
        elapsed = duration - elapsed;
        // With duration 2 and start 10, a turn at 10.5 gives elapsed 1.5, start 9 and factor 0.75.
        StartTime = curTime - elapsed;
        needReverse = false;
    }
    Factor = duration > 0.0f ? elapsed / duration : 1.0f;
}

void TweenActParam::SetDir(TweenDirection dir) {
    if (dir == Direction) return;
    Direction = dir;
    Factor = 1.0f - Factor;
    needReverse = true;
}

}  // namespace QvTool
