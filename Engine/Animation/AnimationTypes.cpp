#include "Engine/EngineTypes.h"

#include "Engine/Core/TypeRegistry.h"

namespace Engine {

void RegisterAnimationTypes() {}

}  // namespace Engine
