#include "Script/RuloTypes.h"

#include "QvSystem/QvSystemTypes.h"

namespace Rulo {
void RegisterTypes() {
    QvSystem::RegisterTypes();
}
}
