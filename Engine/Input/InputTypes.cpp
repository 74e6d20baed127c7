#include "Engine/EngineTypes.h"

namespace Engine {

void RegisterInputTypes() {}

}  // namespace Engine
