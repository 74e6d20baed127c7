#include "Engine/Core/TypeRegistry.h"
#include "QvSystem/Puzzle/Input/DefaultInputActionsJson.h"
#include "QvSystem/Puzzle/Input/PuzzleInput.h"
#include "QvSystem/Puzzle/Input/PuzzleInputMapJson.h"
#include "QvSystem/QvSystemTypes.h"
#include "QvTools/Common/Input/InputActionReference.h"

namespace QvPuzzle {
void RegisterPuzzleInputTypes() {
    Engine::TypeRegistry::Register<PuzzleInput>();
    // Scene data refers to its actions ("DefaultInputActions/UI/NavigateAll").
    QvTool::InputActionReference::RegisterAsset(
        "DefaultInputActions", [] { return Engine::InputActionAsset::FromJson(DefaultInputActionsJsonText); });
    // A referenced instance of its own ("PuzzleInputMap/Cursor/Move" for the cursor driver), apart
    // from the one whose maps PuzzleInput switches.
    QvTool::InputActionReference::RegisterAsset(
        "PuzzleInputMap", [] { return Engine::InputActionAsset::FromJson(PuzzleInputMapJsonText); });
}
}
