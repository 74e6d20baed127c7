#include "Script/RuloTypes.h"

#include "QvSystem/QvSystemTypes.h"
#include "QvTools/QvToolsTypes.h"

namespace Rulo {
void RegisterTypes() {
    QvTool::RegisterTypes();
    QvSystem::RegisterTypes();
}
}
