#include "Engine/Scene/Asset.h"

namespace Engine {

// Out of line, so that the class's vtable lives in one object file.
Asset::~Asset() = default;

}  // namespace Engine
