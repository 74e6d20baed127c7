#include "QvTools/QvToolsTypes.h"

namespace QvTool {
void RegisterSoundComponentTypes() {}
}
