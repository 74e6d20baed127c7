/*
 * Feeds its own transform and the chosen start into the shared pose blend.
 */
#include "QvTools/Tween/Runtime/TweenTransformTo.h"

namespace QvTool {

void TweenTransformTo::Reflect(Engine::Reflector<TweenTransformTo>& r) {
    r.Field("to", &TweenTransformTo::to).Field("parentWhenFinished", &TweenTransformTo::parentWhenFinished);
}

void TweenTransformTo::Start() {
    // value() is a stored reference, not a reading of the transform; when unset it leaves `from`
    // null, and Apply falls back to the captured pose.
    SetFrom(value());
    QvTweener::Start();
}

void TweenTransformTo::OnUpdate(float factor) {
    m_pose.Apply(transform(), from(), to.Get(), factor, parentWhenFinished);
}

}  // namespace QvTool
