/*
 * Registers the core types, then calls one registration function per engine area; Register brings
 * in a type's bases first, so a type already added as a base is simply passed over here.
 */
#include "Engine/EngineTypes.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {

void RegisterTypes() {
    TypeRegistry::Register<Object>();
    TypeRegistry::Register<SceneObject>();
    TypeRegistry::Register<Component>();
    TypeRegistry::Register<Transform>();
    TypeRegistry::Register<Behaviour>();
    RegisterRenderTypes();
    RegisterUITypes();
    RegisterLayoutTypes();
    RegisterTextTypes();
    RegisterWidgetTypes();
    RegisterEventTypes();
    RegisterAnimationTypes();
    RegisterParticleTypes();
    RegisterAudioTypes();
    RegisterInputTypes();
}

}  // namespace Engine
