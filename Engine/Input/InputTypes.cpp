#include "Engine/EngineTypes.h"

#include "Engine/Input/InputSystem.h"

namespace Engine {

void RegisterInputTypes() {
    // Phase handlers survive FrameLoop::Reset; Install adds the device update once.
    InputSystem::Install();
}

}  // namespace Engine
