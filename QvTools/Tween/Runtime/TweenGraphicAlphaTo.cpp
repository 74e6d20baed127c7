#include "QvTools/Tween/Runtime/TweenGraphicAlphaTo.h"

namespace QvTool {

void TweenGraphicAlphaTo::Reflect(Engine::Reflector<TweenGraphicAlphaTo>& r) { r.Field("to", &TweenGraphicAlphaTo::to); }

float TweenGraphicAlphaTo::value() {
    Engine::Graphic* graphic = cachedScript();
    return graphic ? graphic->color().a : 0.0f;
}

void TweenGraphicAlphaTo::SetValue(const float& v) {
    Engine::Graphic* graphic = cachedScript();
    if (!graphic) return;
    Engine::Color color = graphic->color();
    color.a = v;
    graphic->SetColor(color);
}

}  // namespace QvTool
