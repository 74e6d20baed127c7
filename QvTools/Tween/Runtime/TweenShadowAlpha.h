#pragma once
// TweenShadowAlpha: tweens the alpha of a shadow effect's colour (red, green and blue kept).

#include "Engine/UI/Effects/Shadow.h"
#include "QvTools/Tween/Core/QvTweener2.h"

namespace QvTool {

class TweenShadowAlpha : public QvTweenerFloat<Engine::Shadow> {
    ENGINE_TYPE(TweenShadowAlpha, "QvTool.TweenShadowAlpha", QvTweenerFloat<Engine::Shadow>)
public:
    float value() override;
    void SetValue(const float& v) override;

    /// A new TweenShadowAlpha on the shadow's object, aimed at it, blinking from 0 to 1 and back
    /// (PingPong, `duration` each way on the unscaled clock) until stopped; nullptr without a shadow.
    static TweenShadowAlpha* AddEffect(Engine::Shadow* shadow, float duration);

    /// Fields "from", "to".
    static void Reflect(Engine::Reflector<TweenShadowAlpha>& r);
};

}  // namespace QvTool
