#pragma once
// RandomSetInt: a weighted random pick of a int stored in a variable (see RandomSetBase).

#include <string>

#include "QvTools/Fsm/Actions/Flow/RandomSetBase.h"

namespace QvTool::Fsm::Actions {

class RandomSetInt : public RandomSetBase<int> {
    ENGINE_TYPE(RandomSetInt, "QvTool.Fsm.Actions.RandomSetInt", RandomSetBase<int>)
public:
    static void Reflect(Engine::Reflector<RandomSetInt>& r) { ReflectFields(r); }
};

}  // namespace QvTool::Fsm::Actions
