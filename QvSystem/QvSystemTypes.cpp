#include "QvSystem/QvSystemTypes.h"

namespace QvSystem {
void RegisterTypes() {}
}
