#include "Engine/EngineTypes.h"

#include "Engine/Core/TypeRegistry.h"

namespace Engine {

void RegisterParticleTypes() {}

}  // namespace Engine
