/*
 * Registers the lifecycle behaviours and the two signal light types with the engine's type
 * registry, one call per concrete class. Nothing here finds types by itself, so a new behaviour of
 * this group needs its own line.
 */
#include "QvTools/QvToolsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "QvTools/Common/Effect/SignalLight.h"
#include "QvTools/Common/Effect/SignalLightCtrl.h"
#include "QvTools/Common/Lifecycle/BoundEventBehaviour.h"
#include "QvTools/Common/Lifecycle/DeactiveCountTime.h"
#include "QvTools/Common/Lifecycle/DestroyCountTime.h"
#include "QvTools/Common/Lifecycle/FollowActive.h"
#include "QvTools/Common/Lifecycle/IntConvertTextEvent.h"
#include "QvTools/Common/Lifecycle/OnAwakeEvent.h"
#include "QvTools/Common/Lifecycle/OnDestroyEvent.h"
#include "QvTools/Common/Lifecycle/OnDisableEvent.h"
#include "QvTools/Common/Lifecycle/OnEnableEvent.h"
#include "QvTools/Common/Lifecycle/OnEnableEvent_RandomDelay.h"

namespace QvTool {

// The indicator lights have no registration file of their own; they are registered with the
// lifecycle behaviours they are used beside.
void RegisterLifecycleTypes() {
    Engine::TypeRegistry::Register<OnAwakeEvent>();
    Engine::TypeRegistry::Register<OnEnableEvent>();
    Engine::TypeRegistry::Register<OnEnableEvent_RandomDelay>();
    Engine::TypeRegistry::Register<OnDisableEvent>();
    Engine::TypeRegistry::Register<OnDestroyEvent>();
    Engine::TypeRegistry::Register<BoundEventBehaviour>();
    Engine::TypeRegistry::Register<DeactiveCountTime>();
    Engine::TypeRegistry::Register<DestroyCountTime>();
    // This is the plain object follower; FollowActiveBase is an abstract template, so each
    // concrete subclass of it needs a registration of its own.
    Engine::TypeRegistry::Register<FollowActive>();
    // Only the int version is listed, since its bases leave GetValueString pure; its Reflect
    // brings in their fields through ReflectBase.
    Engine::TypeRegistry::Register<IntConvertTextEvent>();
    Engine::TypeRegistry::Register<SignalLight>();
    Engine::TypeRegistry::Register<SignalLightCtrl>();
}

}  // namespace QvTool
