/*
 * Builds the asset from its JSON text, then expands the action table into by-name lookups; for UI,
 * m_UI is resolved first because its actions are searched in it.
 */
#include "QvSystem/Puzzle/Input/DefaultInputActions.h"

#include "QvSystem/Puzzle/Input/DefaultInputActionsJson.h"

namespace QvPuzzle {

DefaultInputActions::DefaultInputActions() : InputActionWrapper(DefaultInputActionsJsonText) {
#define QV_DEFAULT_INPUT_ACTIONS_RESOLVE(Map) QV_INPUT_WRAPPER_RESOLVE_MAP(Map, QV_DEFAULT_INPUT_ACTIONS_##Map)
    QV_DEFAULT_INPUT_ACTIONS_MAPS(QV_DEFAULT_INPUT_ACTIONS_RESOLVE)
#undef QV_DEFAULT_INPUT_ACTIONS_RESOLVE
}

}  // namespace QvPuzzle
