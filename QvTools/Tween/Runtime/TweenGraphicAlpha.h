#pragma once
// TweenGraphicAlpha: tweens the alpha of a graphic's colour (red, green and blue kept) from `from` to `to`.

#include "Engine/UI/Graphic.h"
#include "QvTools/Tween/Core/QvTweener2.h"

namespace QvTool {

class TweenGraphicAlpha : public QvTweenerFloat<Engine::Graphic> {
    ENGINE_TYPE(TweenGraphicAlpha, "QvTool.TweenGraphicAlpha", QvTweenerFloat<Engine::Graphic>)
public:
    float value() override;
    void SetValue(const float& v) override;

    /// Fields "from", "to".
    static void Reflect(Engine::Reflector<TweenGraphicAlpha>& r);
};

}  // namespace QvTool
