/*
 * Registers the event system, input module, raycaster and 2D collider types with the TypeRegistry
 * in one call. Bases such as BaseRaycaster are listed ahead of the types built on them, and a new
 * type in this group needs its own line here.
 */
#include "Engine/EngineTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Events/BaseInputModule.h"
#include "Engine/Events/BaseRaycaster.h"
#include "Engine/Events/EventSystem.h"
#include "Engine/Events/GraphicRaycaster.h"
#include "Engine/Events/Physics2DRaycaster.h"
#include "Engine/Events/PointerInputModule.h"
#include "Engine/Events/StandaloneInputModule.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/PolygonCollider2D.h"

namespace Engine {

void RegisterEventTypes() {
    TypeRegistry::Register<EventSystem>();
    TypeRegistry::Register<BaseInputModule>();
    TypeRegistry::Register<PointerInputModule>();
    TypeRegistry::Register<StandaloneInputModule>();
    TypeRegistry::Register<BaseRaycaster>();
    TypeRegistry::Register<GraphicRaycaster>();
    TypeRegistry::Register<Physics2DRaycaster>();
    // Colliders are registered here too; GraphicRaycaster consults them when 2D blocking is on.
    TypeRegistry::Register<Collider2D>();
    TypeRegistry::Register<BoxCollider2D>();
    TypeRegistry::Register<CircleCollider2D>();
    TypeRegistry::Register<PolygonCollider2D>();
}

}  // namespace Engine
