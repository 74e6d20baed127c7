#pragma once
// _ArrayFadeVector2<T>: the list fade of a 2-D vector (x and y) of target components of class T:
// each component moves from the entry's start value toward the end value, not clamped.

#include "QvTools/Fsm/Actions/Fade/ArrayFadeBase.h"

namespace QvTool::Fsm::Actions {

template <class T>
class _ArrayFadeVector2 : public ArrayFadeBase<T, FsmVector2, Engine::Vector2> {
public:
    Engine::Vector2 GetValue(int index, float factor) const override { return this->GetValueLinear(index, factor); }
};

}  // namespace QvTool::Fsm::Actions
