#pragma once
// TweenActParam1<T>: an act with its target value (an object to show, a position, a sprite).

#include "QvTools/Tween/Acts/TweenActParam.h"

namespace QvTool {

template <class T>
struct TweenActParam1 : TweenActParam {
    T target{};

    /// Fields "duration", "target".
    static void Reflect(Engine::Reflector<TweenActParam1>& r) {
        r.Field("duration", &TweenActParam1::duration).Field("target", &TweenActParam1::target);
    }
};

}  // namespace QvTool
