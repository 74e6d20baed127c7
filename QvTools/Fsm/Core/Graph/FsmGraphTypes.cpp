#include "QvTools/QvToolsTypes.h"

namespace QvTool {
void RegisterFsmGraphTypes() {}
}  // namespace QvTool
