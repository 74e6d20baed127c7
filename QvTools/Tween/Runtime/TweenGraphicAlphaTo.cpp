/*
 * Exposes a graphic's alpha to the tween base that takes only an end value, so Reflect lists `to`
 * and no `from`.
 */
#include "QvTools/Tween/Runtime/TweenGraphicAlphaTo.h"

#include "QvTools/Tools/Extension/QvExtensionFade.h"

namespace QvTool {

void TweenGraphicAlphaTo::Reflect(Engine::Reflector<TweenGraphicAlphaTo>& r) { r.Field("to", &TweenGraphicAlphaTo::to); }

float TweenGraphicAlphaTo::value() {
    Engine::Graphic* graphic = cachedScript();
    return graphic ? graphic->color().a : 0.0f;
}

void TweenGraphicAlphaTo::SetValue(const float& v) { QvExtension::SetAlpha(cachedScript(), v); }

}  // namespace QvTool
