/*
 * Enters the base grid, both debug grids and the random config in the type registry when called;
 * another type here needs its include and Register line.
 */
#include "Engine/Core/TypeRegistry.h"
#include "QvSystem/Puzzle/Debug/SObj_DebugGrid.h"
#include "QvSystem/Puzzle/Debug/SObj_DebugGrid_Hex.h"
#include "QvSystem/Puzzle/PuzzleRandomConfig.h"
#include "QvSystem/Puzzle/SObj_BaseGrid.h"
#include "QvSystem/QvSystemTypes.h"

namespace QvPuzzle {
void RegisterPuzzleGridTypes() {
    Engine::TypeRegistry::Register<SObj_BaseGrid>();
    Engine::TypeRegistry::Register<SObj_DebugGrid>();
    Engine::TypeRegistry::Register<SObj_DebugGrid_Hex>();
    Engine::TypeRegistry::Register<PuzzleRandomConfig>();
}
}  // namespace QvPuzzle
