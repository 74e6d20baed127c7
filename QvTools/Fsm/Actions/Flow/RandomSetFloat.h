#pragma once
// RandomSetFloat: a weighted random pick of a float stored in a variable (see RandomSetBase).

#include <string>

#include "QvTools/Fsm/Actions/Flow/RandomSetBase.h"

namespace QvTool::Fsm::Actions {

class RandomSetFloat : public RandomSetBase<float> {
    ENGINE_TYPE(RandomSetFloat, "QvTool.Fsm.Actions.RandomSetFloat", RandomSetBase<float>)
public:
    static void Reflect(Engine::Reflector<RandomSetFloat>& r) { ReflectFields(r); }
};

}  // namespace QvTool::Fsm::Actions
