/*
 * Fades a UI shadow by rewriting the alpha of its effect colour, and offers a one-call way to
 * attach and start a blinking tween.
 */
#include "QvTools/Tween/Runtime/TweenShadowAlpha.h"

#include "Engine/Core/SceneObject.h"

namespace QvTool {

void TweenShadowAlpha::Reflect(Engine::Reflector<TweenShadowAlpha>& r) {
    r.Field("from", &TweenShadowAlpha::from).Field("to", &TweenShadowAlpha::to);
}

float TweenShadowAlpha::value() {
    Engine::Shadow* shadow = cachedScript();
    return shadow ? shadow->effectColor().a : 0.0f;
}

void TweenShadowAlpha::SetValue(const float& v) {
    Engine::Shadow* shadow = cachedScript();
    if (!shadow) return;
    // The whole colour is read, changed and written back, so red, green and blue survive.
    Engine::Color c = shadow->effectColor();
    c.a = v;
    shadow->SetEffectColor(c);
}

TweenShadowAlpha* TweenShadowAlpha::AddEffect(Engine::Shadow* shadow, float duration) {
    if (!shadow) return nullptr;
    // Each call adds a new component without looking for an earlier one, so repeated calls put
    // several tweeners on one shadow.
    auto* tweener = shadow->sceneObject()->AddComponent<TweenShadowAlpha>();
    if (!tweener) return nullptr;
    tweener->SetTweenParam(QvTweenParams(duration, QvTweenStyle::PingPong));
    // Aims at the given shadow explicitly, as the object may carry more than one.
    tweener->SetCachedScript(shadow);
    tweener->from = 0.0f;
    tweener->to = 1.0f;
    tweener->Play(true);
    return tweener;
}

}  // namespace QvTool
