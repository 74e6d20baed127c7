#pragma once
// SpriteRendererFadeAlpha: fades the alpha of a sprite renderer's colour, keeping red, green and blue. The start value is that alpha on enter.

#include "Engine/Render/SpriteRenderer.h"
#include "QvTools/Fsm/Actions/Fade/_FadeFloat.h"

namespace QvTool::Fsm::Actions {

class SpriteRendererFadeAlpha : public _FadeFloat<Engine::SpriteRenderer> {
    ENGINE_TYPE(SpriteRendererFadeAlpha, "QvTool.Fsm.Actions.SpriteRendererFadeAlpha", _FadeFloat<Engine::SpriteRenderer>)
public:
    void OnScriptEnter() override;
    void SetValue(float value) override;

    /// Fields "fromType", "fromValue", "toValue", "fsmScript".
    static void Reflect(Engine::Reflector<SpriteRendererFadeAlpha>& r);
};

}  // namespace QvTool::Fsm::Actions
