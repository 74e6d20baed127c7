/*
 * Registers four machine and action types with the engine's type registry, which has to happen
 * before anything looks them up there, such as the action classes a graph names.
 */
#include "Engine/Core/TypeRegistry.h"
#include "QvTools/Fsm/Actions/Callback/DynamicCallback.h"
#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Fsm/Core/_DynamicCallback.h"
#include "QvTools/QvToolsTypes.h"

namespace QvTool {

void RegisterFsmTypes() {
    Engine::TypeRegistry::Register<Fsm::FsmStateAction>();
    Engine::TypeRegistry::Register<Fsm::QvFsm>();
    Engine::TypeRegistry::Register<Fsm::_DynamicCallback>();
    Engine::TypeRegistry::Register<Fsm::Actions::DynamicCallback>();
}

}  // namespace QvTool
