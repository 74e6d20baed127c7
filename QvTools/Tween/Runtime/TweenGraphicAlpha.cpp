#include "QvTools/Tween/Runtime/TweenGraphicAlpha.h"

namespace QvTool {

void TweenGraphicAlpha::Reflect(Engine::Reflector<TweenGraphicAlpha>& r) { r.Field("from", &TweenGraphicAlpha::from).Field("to", &TweenGraphicAlpha::to); }

float TweenGraphicAlpha::value() {
    Engine::Graphic* graphic = cachedScript();
    return graphic ? graphic->color().a : 0.0f;
}

void TweenGraphicAlpha::SetValue(const float& v) {
    Engine::Graphic* graphic = cachedScript();
    if (!graphic) return;
    Engine::Color color = graphic->color();
    color.a = v;
    graphic->SetColor(color);
}

}  // namespace QvTool
