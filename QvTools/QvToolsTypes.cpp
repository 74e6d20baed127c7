#include "QvTools/QvToolsTypes.h"

#include "Engine/EngineTypes.h"

namespace QvTool {
void RegisterTypes() { Engine::RegisterTypes(); }
}
