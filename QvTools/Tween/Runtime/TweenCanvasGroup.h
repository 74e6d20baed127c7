#pragma once
// TweenCanvasGroup: tweens a canvas group's alpha from `from` to `to`.

#include "Engine/UI/CanvasGroup.h"
#include "QvTools/Tween/Core/QvTweener2.h"

namespace QvTool {

class TweenCanvasGroup : public QvTweenerFloat<Engine::CanvasGroup> {
    ENGINE_TYPE(TweenCanvasGroup, "QvTool.TweenCanvasGroup", QvTweenerFloat<Engine::CanvasGroup>)
public:
    float value() override;
    void SetValue(const float& v) override;

    /// Fields "from", "to".
    static void Reflect(Engine::Reflector<TweenCanvasGroup>& r);
};

}  // namespace QvTool
