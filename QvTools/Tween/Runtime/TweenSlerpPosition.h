#pragma once
// TweenSlerpPosition: moves its transform from `from` to `to` on an arc about the centre `offser`:
// the direction turns on the great arc while the distance to the centre changes linearly (the
// factor clamped to 0..1). When `from` or `to` is the centre the move is a straight line.

#include "QvTools/Tween/Runtime/TweenPosition.h"

namespace QvTool {

class TweenSlerpPosition : public TweenPosition {
    ENGINE_TYPE(TweenSlerpPosition, "QvTool.TweenSlerpPosition", TweenPosition)
public:
    Engine::Vector3 offser;

    /// offser := the current value.
    void SetCenterToCurrent() { offser = value(); }
    /// The point of the arc at `time`.
    Engine::Vector3 CalcSlerp(float time) const;

    /// Field "offser".
    static void Reflect(Engine::Reflector<TweenSlerpPosition>& r);

protected:
    void OnUpdate(float factor) override { SetValue(CalcSlerp(factor)); }
};

}  // namespace QvTool
