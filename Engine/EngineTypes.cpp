#include "Engine/EngineTypes.h"

namespace Engine {
void RegisterTypes() {}
}
