#include "QvTools/QvToolsTypes.h"

namespace QvTool {
void RegisterFsmFlowActionTypes() {}
}  // namespace QvTool
