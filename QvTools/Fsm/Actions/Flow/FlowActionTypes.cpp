/*
 * Registers the flow actions with the engine's type registry. Each type is named explicitly, so an
 * action added to this folder is registered here only once it has its own include and its own
 * line.
 */
#include "Engine/Core/TypeRegistry.h"
#include "QvTools/Fsm/Actions/Flow/CallEvent.h"
#include "QvTools/Fsm/Actions/Flow/DelayBase.h"
#include "QvTools/Fsm/Actions/Flow/Log.h"
#include "QvTools/Fsm/Actions/Flow/RandomEvents.h"
#include "QvTools/Fsm/Actions/Flow/RandomSetFloat.h"
#include "QvTools/Fsm/Actions/Flow/RandomSetInt.h"
#include "QvTools/Fsm/Actions/Flow/RandomSetString.h"
#include "QvTools/Fsm/Actions/Flow/RandomWait.h"
#include "QvTools/Fsm/Actions/Flow/SetState.h"
#include "QvTools/Fsm/Actions/Flow/Wait.h"
#include "QvTools/QvToolsTypes.h"

namespace QvTool {

void RegisterFsmFlowActionTypes() {
    using namespace Fsm::Actions;
    Engine::TypeRegistry::Register<SetState>();
    Engine::TypeRegistry::Register<CallEvent>();
    Engine::TypeRegistry::Register<Log>();
    Engine::TypeRegistry::Register<Wait>();
    Engine::TypeRegistry::Register<RandomWait>();
    Engine::TypeRegistry::Register<RandomEvents>();
    Engine::TypeRegistry::Register<RandomSetFloat>();
    Engine::TypeRegistry::Register<RandomSetInt>();
    Engine::TypeRegistry::Register<RandomSetString>();
    // DelayBase leaves OnUpdateAction pure virtual, so unlike a concrete action this type cannot
    // be instantiated itself; subclasses inherit its delay fields.
    Engine::TypeRegistry::Register<DelayBase>();
}

}  // namespace QvTool
