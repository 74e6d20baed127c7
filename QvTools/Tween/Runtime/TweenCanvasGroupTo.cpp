/*
 * Connects the tween base that takes only an end value to a canvas group's alpha; a missing group
 * reads as 0.
 */
#include "QvTools/Tween/Runtime/TweenCanvasGroupTo.h"

namespace QvTool {

void TweenCanvasGroupTo::Reflect(Engine::Reflector<TweenCanvasGroupTo>& r) { r.Field("to", &TweenCanvasGroupTo::to); }

float TweenCanvasGroupTo::value() {
    Engine::CanvasGroup* group = cachedScript();
    return group ? group->alpha : 0.0f;
}

void TweenCanvasGroupTo::SetValue(const float& v) {
    if (Engine::CanvasGroup* group = cachedScript()) group->alpha = v;
}

}  // namespace QvTool
