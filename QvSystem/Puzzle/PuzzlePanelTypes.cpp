#include "QvSystem/QvSystemTypes.h"

namespace QvPuzzle {
void RegisterPuzzlePanelTypes() {}
}  // namespace QvPuzzle
