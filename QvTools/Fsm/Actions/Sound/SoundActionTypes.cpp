#include "QvTools/QvToolsTypes.h"

namespace QvTool {
void RegisterFsmSoundActionTypes() {}
}  // namespace QvTool
