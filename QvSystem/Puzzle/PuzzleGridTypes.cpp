#include "QvSystem/QvSystemTypes.h"

namespace QvPuzzle {
void RegisterPuzzleGridTypes() {}
}  // namespace QvPuzzle
