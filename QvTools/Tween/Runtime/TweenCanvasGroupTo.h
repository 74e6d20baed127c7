#pragma once
// TweenCanvasGroupTo: tweens a canvas group's alpha from the one it has when it starts to `to`.

#include "Engine/UI/CanvasGroup.h"
#include "QvTools/Tween/Core/QvTweenerTo.h"

namespace QvTool {

class TweenCanvasGroupTo : public QvTweenerToFloat<Engine::CanvasGroup> {
    ENGINE_TYPE(TweenCanvasGroupTo, "QvTool.TweenCanvasGroupTo", QvTweenerToFloat<Engine::CanvasGroup>)
public:
    float value() override;
    void SetValue(const float& v) override;

    /// Field "to".
    static void Reflect(Engine::Reflector<TweenCanvasGroupTo>& r);
};

}  // namespace QvTool
