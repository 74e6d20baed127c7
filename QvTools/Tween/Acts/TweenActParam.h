#pragma once
// TweenActParam: one timed act of an act sequence. Factor counts progress in the act's current
// direction (0 at its start, 1 at its end, unclamped: it passes 1 in the update that ends the act).
// Turning an act round mirrors its progress, and the next update mirrors the elapsed time to match,
// so the act goes on from the same point the other way. A duration of 0 or less ends at its first
// update.

#include "Engine/Core/Reflector.h"
#include "QvTools/Tween/Core/TweenDirection.h"

namespace QvTool {

struct TweenActParam {
    float duration = 0.5f;
    float StartTime = 0.0f;
    float Factor = 0.0f;
    TweenDirection Direction = TweenDirection::Forward;
    bool needReverse = false;

    bool IsForward() const { return Direction == TweenDirection::Forward; }
    bool IsFinished() const { return Factor >= 1.0f; }

    /// Starts the act at `curTime` in `dir`; the factor is left as it is.
    void OnStart(float curTime, TweenDirection dir);
    /// Recomputes the factor from the time elapsed since the start.
    void OnUpdate(float curTime);
    /// Turns the act round (nothing when it already runs that way).
    void SetDir(TweenDirection dir);
    void SetFactor(float factor) { Factor = factor; }

    /// Field "duration".
    static void Reflect(Engine::Reflector<TweenActParam>& r) { r.Field("duration", &TweenActParam::duration); }
};

}  // namespace QvTool
