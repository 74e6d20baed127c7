#pragma once
// SpriteRenderersFadeAlpha: fades the colour alpha of a list of sprite renderers, together or one
// by one, keeping red, green and blue. The start values are the renderers' alphas on enter (0 for
// a missing entry).

#include "Engine/Render/SpriteRenderer.h"
#include "QvTools/Fsm/Actions/Fade/_ArrayFadeFloat.h"

namespace QvTool::Fsm::Actions {

class SpriteRenderersFadeAlpha : public _ArrayFadeFloat<Engine::SpriteRenderer> {
    ENGINE_TYPE(SpriteRenderersFadeAlpha, "QvTool.Fsm.Actions.SpriteRenderersFadeAlpha",
                _ArrayFadeFloat<Engine::SpriteRenderer>)
public:
    /// A new start array as long as the list, then curIndex 0.
    void OnScriptEnter() override;
    void SetValue(Engine::SpriteRenderer& target, float value) override;

    /// Fields "toValue", "scripts", "oneByOne", "distance".
    static void Reflect(Engine::Reflector<SpriteRenderersFadeAlpha>& r);
};

}  // namespace QvTool::Fsm::Actions
