#pragma once
// RectTransformFadeSize: fades the size delta of a rectangle transform. `mode` Size writes both
// sides of the faded value; Width writes the faded width and keeps the target's current height;
// Height writes the faded height and keeps its current width. The start value is the size delta
// on enter.

#include "Engine/UI/RectTransform.h"
#include "QvTools/Fsm/Actions/Fade/_FadeVector2.h"

namespace QvTool::Fsm::Actions {

class RectTransformFadeSize : public _FadeVector2<Engine::RectTransform> {
    ENGINE_TYPE(RectTransformFadeSize, "QvTool.Fsm.Actions.RectTransformFadeSize", _FadeVector2<Engine::RectTransform>)
public:
    enum class Mode : int { Size = 0, Width = 1, Height = 2 };

    Mode mode = Mode::Size;

    void OnScriptEnter() override;
    void SetValue(Engine::Vector2 value) override;

    /// Fields "fromType", "fromValue", "toValue", "fsmScript", "mode".
    static void Reflect(Engine::Reflector<RectTransformFadeSize>& r);
};

}  // namespace QvTool::Fsm::Actions

ENGINE_ENUM_NAMES(QvTool::Fsm::Actions::RectTransformFadeSize::Mode, Size, Width, Height)
