#include "QvTools/QvToolsTypes.h"

namespace QvTool {
void RegisterFsmFadeActionTypes() {}
}  // namespace QvTool
