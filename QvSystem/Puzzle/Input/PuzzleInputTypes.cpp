#include "QvSystem/QvSystemTypes.h"

namespace QvPuzzle {
void RegisterPuzzleInputTypes() {}
}
