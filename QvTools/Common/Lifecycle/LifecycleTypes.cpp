#include "QvTools/QvToolsTypes.h"

#include "Engine/Core/TypeRegistry.h"

namespace QvTool {

void RegisterLifecycleTypes() {}

}  // namespace QvTool
