/*
 * Enters the finish and help types, with the tap-open base, in the type registry. Registration
 * happens when the function is called, not at load, and a new type needs its own Register line.
 */
#include "Engine/Core/TypeRegistry.h"
#include "QvSystem/Puzzle/Finished/FinishPuzzle.h"
#include "QvSystem/Puzzle/Finished/FinishPuzzleInfoPanel.h"
#include "QvSystem/Puzzle/Help/OnClickPuzzleHelp.h"
#include "QvSystem/Puzzle/Help/PuzzleHelpPanel.h"
#include "QvSystem/Puzzle/_TapOpenPanelBase.h"
#include "QvSystem/QvSystemTypes.h"

namespace QvPuzzle {
void RegisterPuzzleEntryTypes() {
    Engine::TypeRegistry::Register<_TapOpenPanelBase>();
    Engine::TypeRegistry::Register<FinishPuzzle>();
    Engine::TypeRegistry::Register<FinishPuzzleInfoPanel>();
    Engine::TypeRegistry::Register<OnClickPuzzleHelp>();
    Engine::TypeRegistry::Register<PuzzleHelpPanel>();
}
}  // namespace QvPuzzle
