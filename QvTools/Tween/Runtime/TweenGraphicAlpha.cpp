/*
 * Reads the alpha out of a graphic's colour, giving 0 without a graphic, and writes it through the
 * SetAlpha helper that TweenGraphicAlphaTo also uses.
 */
#include "QvTools/Tween/Runtime/TweenGraphicAlpha.h"

#include "QvTools/Tools/Extension/QvExtensionFade.h"

namespace QvTool {

void TweenGraphicAlpha::Reflect(Engine::Reflector<TweenGraphicAlpha>& r) { r.Field("from", &TweenGraphicAlpha::from).Field("to", &TweenGraphicAlpha::to); }

float TweenGraphicAlpha::value() {
    Engine::Graphic* graphic = cachedScript();
    return graphic ? graphic->color().a : 0.0f;
}

void TweenGraphicAlpha::SetValue(const float& v) { QvExtension::SetAlpha(cachedScript(), v); }

}  // namespace QvTool
