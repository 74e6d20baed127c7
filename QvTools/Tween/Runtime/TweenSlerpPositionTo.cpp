/*
 * Moves a transform in world space along an arc around offser, with the start supplied by the base
 * class through from().
 */
#include "QvTools/Tween/Runtime/TweenSlerpPositionTo.h"

namespace QvTool {

void TweenSlerpPositionTo::Reflect(Engine::Reflector<TweenSlerpPositionTo>& r) {
    r.Field("to", &TweenSlerpPositionTo::to).Field("offser", &TweenSlerpPositionTo::offser);
}

Engine::Vector3 TweenSlerpPositionTo::value() {
    Engine::Transform* t = cachedScript();
    return t ? t->position() : Engine::Vector3();
}

void TweenSlerpPositionTo::SetValue(const Engine::Vector3& v) {
    if (Engine::Transform* t = cachedScript()) t->SetPosition(v);
}

Engine::Vector3 TweenSlerpPositionTo::CalcSlerp(float time) {
    // The centre is taken off both ends and added back afterwards, so the radius is measured from
    // offser: ends 2 and 4 away from it give a point 3 away at 0.5.
    return offser + Engine::Vector3::Slerp(from() - offser, to - offser, time);
}

}  // namespace QvTool
