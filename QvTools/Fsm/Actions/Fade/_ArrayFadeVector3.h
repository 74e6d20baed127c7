#pragma once
// _ArrayFadeVector3<T>: the list fade of a 3-D vector (x, y and z) of target components of class T:
// each component moves from the entry's start value toward the end value, not clamped.

#include "QvTools/Fsm/Actions/Fade/ArrayFadeBase.h"

namespace QvTool::Fsm::Actions {

template <class T>
class _ArrayFadeVector3 : public ArrayFadeBase<T, FsmVector3, Engine::Vector3> {
public:
    Engine::Vector3 GetValue(int index, float factor) const override { return this->GetValueLinear(index, factor); }
};

}  // namespace QvTool::Fsm::Actions
