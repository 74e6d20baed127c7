/*
 * Registers the component types of the prepared-slot tooling with the engine's type registry.
 * Without RULO_SAVE_TOOLS the function still exists but does nothing, so a caller needs no
 * condition of its own.
 */
#include "QvTools/QvToolsTypes.h"

#include "Engine/Core/TypeRegistry.h"

#if RULO_SAVE_TOOLS
#include "QvTools/LocalData/GMLocalSpaceData.h"
#include "QvTools/LocalData/LocalDataLoader.h"
#include "QvTools/LocalData/LocalDataSlot.h"
#include "QvTools/LocalData/LocalDataSlotCtrl.h"
#include "QvTools/LocalData/_LocalDataSlot.h"
#endif

namespace QvTool {

void RegisterLocalDataTypes() {
#if RULO_SAVE_TOOLS
    Engine::TypeRegistry::Register<LocalDataLoader>();
    Engine::TypeRegistry::Register<GMLocalSpaceData>();
    Engine::TypeRegistry::Register<_LocalDataSlot>();
    Engine::TypeRegistry::Register<LocalDataSlot>();
    Engine::TypeRegistry::Register<LocalDataSlotCtrl>();
#endif
}

}  // namespace QvTool
