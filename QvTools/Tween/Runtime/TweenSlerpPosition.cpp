/*
 * Finds points on an arc by slerping in a frame centred on offser.
 */
#include "QvTools/Tween/Runtime/TweenSlerpPosition.h"

namespace QvTool {

void TweenSlerpPosition::Reflect(Engine::Reflector<TweenSlerpPosition>& r) {
    r.Field("offser", &TweenSlerpPosition::offser);
}

Engine::Vector3 TweenSlerpPosition::CalcSlerp(float time) const {
    // Slerp turns about the origin, so the centre is subtracted first and added back: centre (1,
    // 0, 0), from (3, 0, 0), to (1, 2, 0) gives about (2.41, 1.41, 0) at 0.5.
    return offser + Engine::Vector3::Slerp(from - offser, to - offser, time);
}

}  // namespace QvTool
