#include "Engine/EngineTypes.h"

namespace Engine {

void RegisterAudioTypes() {}

}  // namespace Engine
