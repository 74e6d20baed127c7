/*
 * Enters the pooled player and its manager into the engine's type registry when called.
 */
#include "QvTools/QvToolsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Sound/Core/SoundPlayer.h"

namespace QvTool {
void RegisterSoundTypes() {
    Engine::TypeRegistry::Register<SoundPlayer>();
    Engine::TypeRegistry::Register<SoundManager>();
}
}  // namespace QvTool
