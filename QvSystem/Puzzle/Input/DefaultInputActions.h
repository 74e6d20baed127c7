#pragma once
// DefaultInputActions: the typed wrapper over the framework's "DefaultInputActions" action asset
// (DefaultInputActionsJson.h), in the same generated form as PuzzleInputMap.
//
// Maps of DefaultInputActionsTable.h: UI (view UIActions, receiver IUIActions) and Cursor
// (CursorActions, ICursorActions); schemes KeyboardMouseScheme() ("Keyboard&Mouse"),
// GamepadScheme(), TouchScheme(), JoystickScheme() and XRScheme(). Main thread only.

#include "QvSystem/Puzzle/Input/DefaultInputActionsTable.h"
#include "QvSystem/Puzzle/Input/InputActionWrapper.h"

namespace QvPuzzle {

class DefaultInputActions : public InputActionWrapper {
public:
    DefaultInputActions();

#define QV_DEFAULT_INPUT_ACTIONS_DECLARE(Map) \
    QV_INPUT_WRAPPER_MAP(DefaultInputActions, Map, QV_DEFAULT_INPUT_ACTIONS_##Map)
    QV_DEFAULT_INPUT_ACTIONS_MAPS(QV_DEFAULT_INPUT_ACTIONS_DECLARE)
#undef QV_DEFAULT_INPUT_ACTIONS_DECLARE
    QV_DEFAULT_INPUT_ACTIONS_SCHEMES(QV_INPUT_WRAPPER_SCHEME)
};

}  // namespace QvPuzzle
