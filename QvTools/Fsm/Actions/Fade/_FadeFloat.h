#pragma once
// _FadeFloat<T>: the fade of a float of a target component of class T: each component
// moves from the start value toward the end value by the sampled curve, not clamped.

#include "QvTools/Fsm/Actions/Fade/_FadeBase3.h"

namespace QvTool::Fsm::Actions {

template <class T>
class _FadeFloat : public _FadeBase3<T, FsmFloat, float> {
public:
    float Fade() const override { return this->FadeLinear(); }
};

}  // namespace QvTool::Fsm::Actions
