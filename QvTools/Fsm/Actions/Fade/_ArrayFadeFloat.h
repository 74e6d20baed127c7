#pragma once
// _ArrayFadeFloat<T>: the list fade of a float of target components of class T:
// each component moves from the entry's start value toward the end value, not clamped.

#include "QvTools/Fsm/Actions/Fade/ArrayFadeBase.h"

namespace QvTool::Fsm::Actions {

template <class T>
class _ArrayFadeFloat : public ArrayFadeBase<T, FsmFloat, float> {
public:
    float GetValue(int index, float factor) const override { return this->GetValueLinear(index, factor); }
};

}  // namespace QvTool::Fsm::Actions
