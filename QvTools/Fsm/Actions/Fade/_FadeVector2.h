#pragma once
// _FadeVector2<T>: the fade of a 2-D vector (x and y) of a target component of class T: each component
// moves from the start value toward the end value by the sampled curve, not clamped.

#include "QvTools/Fsm/Actions/Fade/_FadeBase3.h"

namespace QvTool::Fsm::Actions {

template <class T>
class _FadeVector2 : public _FadeBase3<T, FsmVector2, Engine::Vector2> {
public:
    Engine::Vector2 Fade() const override { return this->FadeLinear(); }
};

}  // namespace QvTool::Fsm::Actions
