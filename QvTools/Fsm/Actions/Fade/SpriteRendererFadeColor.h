#pragma once
// SpriteRendererFadeColor: fades the colour of a sprite renderer. The start value is its colour on enter.

#include "Engine/Render/SpriteRenderer.h"
#include "QvTools/Fsm/Actions/Fade/_FadeColor.h"

namespace QvTool::Fsm::Actions {

class SpriteRendererFadeColor : public _FadeColor<Engine::SpriteRenderer> {
    ENGINE_TYPE(SpriteRendererFadeColor, "QvTool.Fsm.Actions.SpriteRendererFadeColor", _FadeColor<Engine::SpriteRenderer>)
public:
    void OnScriptEnter() override;
    void SetValue(Engine::Color value) override;

    /// Fields "fromType", "fromValue", "toValue", "fsmScript".
    static void Reflect(Engine::Reflector<SpriteRendererFadeColor>& r);
};

}  // namespace QvTool::Fsm::Actions
