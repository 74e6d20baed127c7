/*
 * Tells whether a raycast result still refers to an existing object.
 */
#include "Engine/Events/RaycastResult.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Events/BaseRaycaster.h"

namespace Engine {

bool RaycastResult::isValid() const { return static_cast<bool>(gameObject); }

}  // namespace Engine
