/*
 * Hands each update to the shared pose blend, supplying the target, both end transforms and the
 * reparenting choice.
 */
#include "QvTools/Tween/Runtime/TweenTransform.h"

namespace QvTool {

void TweenTransform::Reflect(Engine::Reflector<TweenTransform>& r) {
    r.Field("from", &TweenTransform::from)
        .Field("to", &TweenTransform::to)
        .Field("parentWhenFinished", &TweenTransform::parentWhenFinished);
}

void TweenTransform::OnUpdate(float factor) {
    // Without `to`, Apply returns before it looks at the target, so the lookup is skipped.
    Engine::Transform* target = to ? cachedScript() : nullptr;
    m_pose.Apply(target, from.Get(), to.Get(), factor, parentWhenFinished);
}

}  // namespace QvTool
