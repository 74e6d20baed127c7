#pragma once
// RandomSetString: a weighted random pick of a string stored in a variable (see RandomSetBase).

#include <string>

#include "QvTools/Fsm/Actions/Flow/RandomSetBase.h"

namespace QvTool::Fsm::Actions {

class RandomSetString : public RandomSetBase<std::string> {
    ENGINE_TYPE(RandomSetString, "QvTool.Fsm.Actions.RandomSetString", RandomSetBase<std::string>)
public:
    static void Reflect(Engine::Reflector<RandomSetString>& r) { ReflectFields(r); }
};

}  // namespace QvTool::Fsm::Actions
