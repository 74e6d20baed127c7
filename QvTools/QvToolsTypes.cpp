#include "QvTools/QvToolsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "QvTools/Tools/Time/QvTime.h"

namespace QvTool {
void RegisterTypes() {
    Engine::RegisterTypes();
    Engine::TypeRegistry::Register<QvTime>();
}
}
