#include "QvTools/QvToolsTypes.h"

namespace QvTool {
void RegisterFsmTypes() {}
}  // namespace QvTool
