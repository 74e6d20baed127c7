/*
 * Chains the registration functions, so that one call covers the toolkit and four puzzle groups.
 */
#include "QvSystem/QvSystemTypes.h"

#include "QvTools/QvToolsTypes.h"

namespace QvSystem {
void RegisterTypes() {
    QvTool::RegisterTypes();
    QvPuzzle::RegisterPuzzleInputTypes();
    QvPuzzle::RegisterPuzzleGridTypes();
    QvPuzzle::RegisterPuzzlePanelTypes();
    QvPuzzle::RegisterPuzzleEntryTypes();
}
}
