#pragma once
// _FadeColor<T>: the fade of a colour (r, g, b and a) of a target component of class T: each component
// moves from the start value toward the end value by the sampled curve, not clamped.

#include "QvTools/Fsm/Actions/Fade/_FadeBase3.h"

namespace QvTool::Fsm::Actions {

template <class T>
class _FadeColor : public _FadeBase3<T, FsmColor, Engine::Color> {
public:
    Engine::Color Fade() const override { return this->FadeLinear(); }
};

}  // namespace QvTool::Fsm::Actions
