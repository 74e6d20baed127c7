#include "QvSystem/QvSystemTypes.h"

namespace QvPuzzle {
void RegisterPuzzleEntryTypes() {}
}  // namespace QvPuzzle
