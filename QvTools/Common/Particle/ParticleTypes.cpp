#include "QvTools/QvToolsTypes.h"

#include "Engine/Core/TypeRegistry.h"

namespace QvTool {

void RegisterParticleBehaviourTypes() {}

}  // namespace QvTool
