#pragma once
// CanvasGroupFade: fades the alpha of a canvas group. The start value is the group's alpha on enter.

#include "Engine/UI/CanvasGroup.h"
#include "QvTools/Fsm/Actions/Fade/_FadeFloat.h"

namespace QvTool::Fsm::Actions {

class CanvasGroupFade : public _FadeFloat<Engine::CanvasGroup> {
    ENGINE_TYPE(CanvasGroupFade, "QvTool.Fsm.Actions.CanvasGroupFade", _FadeFloat<Engine::CanvasGroup>)
public:
    void OnScriptEnter() override;
    void SetValue(float value) override;

    /// Fields "fromType", "fromValue", "toValue", "fsmScript".
    static void Reflect(Engine::Reflector<CanvasGroupFade>& r);
};

}  // namespace QvTool::Fsm::Actions
