#pragma once
// TweenGraphicAlphaTo: tweens the alpha of a graphic's colour from the one it has when it starts to `to`.

#include "Engine/UI/Graphic.h"
#include "QvTools/Tween/Core/QvTweenerTo.h"

namespace QvTool {

class TweenGraphicAlphaTo : public QvTweenerToFloat<Engine::Graphic> {
    ENGINE_TYPE(TweenGraphicAlphaTo, "QvTool.TweenGraphicAlphaTo", QvTweenerToFloat<Engine::Graphic>)
public:
    float value() override;
    void SetValue(const float& v) override;

    /// Field "to".
    static void Reflect(Engine::Reflector<TweenGraphicAlphaTo>& r);
};

}  // namespace QvTool
