/*
 * Reads and writes a canvas group's alpha for the tween base class; without a group, value() gives
 * 0 and SetValue does nothing.
 */
#include "QvTools/Tween/Runtime/TweenCanvasGroup.h"

namespace QvTool {

void TweenCanvasGroup::Reflect(Engine::Reflector<TweenCanvasGroup>& r) { r.Field("from", &TweenCanvasGroup::from).Field("to", &TweenCanvasGroup::to); }

float TweenCanvasGroup::value() {
    Engine::CanvasGroup* group = cachedScript();
    return group ? group->alpha : 0.0f;
}

void TweenCanvasGroup::SetValue(const float& v) {
    if (Engine::CanvasGroup* group = cachedScript()) group->alpha = v;
}

}  // namespace QvTool
