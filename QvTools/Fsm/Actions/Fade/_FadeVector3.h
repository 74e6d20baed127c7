#pragma once
// _FadeVector3<T>: the fade of a 3-D vector (x, y and z) of a target component of class T: each component
// moves from the start value toward the end value by the sampled curve, not clamped.

#include "QvTools/Fsm/Actions/Fade/_FadeBase3.h"

namespace QvTool::Fsm::Actions {

template <class T>
class _FadeVector3 : public _FadeBase3<T, FsmVector3, Engine::Vector3> {
public:
    Engine::Vector3 Fade() const override { return this->FadeLinear(); }
};

}  // namespace QvTool::Fsm::Actions
