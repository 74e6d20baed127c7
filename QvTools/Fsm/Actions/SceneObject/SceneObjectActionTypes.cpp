#include "QvTools/QvToolsTypes.h"

namespace QvTool {
void RegisterFsmSceneObjectActionTypes() {}
}  // namespace QvTool
