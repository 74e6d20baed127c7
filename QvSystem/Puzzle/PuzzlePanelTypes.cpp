#include "Engine/Core/TypeRegistry.h"
#include "QvSystem/Puzzle/PuzzlePanelBase.h"
#include "QvSystem/QvSystemTypes.h"

namespace QvPuzzle {
// The generic panels and items are registered by the games that close them.
void RegisterPuzzlePanelTypes() { Engine::TypeRegistry::Register<PuzzlePanelBase>(); }
}  // namespace QvPuzzle
