#pragma once
// GraphicFadeAlpha: fades the alpha of an interface graphic's colour, keeping red, green and blue. The start value is that alpha on enter.

#include "Engine/UI/Graphic.h"
#include "QvTools/Fsm/Actions/Fade/_FadeFloat.h"

namespace QvTool::Fsm::Actions {

class GraphicFadeAlpha : public _FadeFloat<Engine::Graphic> {
    ENGINE_TYPE(GraphicFadeAlpha, "QvTool.Fsm.Actions.GraphicFadeAlpha", _FadeFloat<Engine::Graphic>)
public:
    void OnScriptEnter() override;
    void SetValue(float value) override;

    /// Fields "fromType", "fromValue", "toValue", "fsmScript".
    static void Reflect(Engine::Reflector<GraphicFadeAlpha>& r);
};

}  // namespace QvTool::Fsm::Actions
