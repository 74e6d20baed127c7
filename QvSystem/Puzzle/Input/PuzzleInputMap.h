#pragma once
// PuzzleInputMap: the typed wrapper over the "PuzzleInputMap" action asset (PuzzleInputMapJson.h).
//
// Per map of PuzzleInputMapTable.h, in asset order (ItemCtrl, Cursor, Camera, GamePlayButton,
// Puzzle, Illustration, Pause): the view <Map>Actions with one accessor per action (PuzzleActions::
// Esc(), CursorActions::Move()), Get/Enable/Disable/enabled and Add/Remove/SetCallbacks of an
// I<Map>Actions receiver; the property <Map>() giving the view; AllControlScheme() for the scheme
// "AllControl". Construction reads the asset, disabled, and resolves every map and action by name
// (throws Engine::ArgumentException when one is missing). Main thread only.

#include "QvSystem/Puzzle/Input/InputActionWrapper.h"
#include "QvSystem/Puzzle/Input/PuzzleInputMapTable.h"

namespace QvPuzzle {

class PuzzleInputMap : public InputActionWrapper {
public:
    PuzzleInputMap();

#define QV_PUZZLE_INPUT_MAP_DECLARE(Map) QV_INPUT_WRAPPER_MAP(PuzzleInputMap, Map, QV_PUZZLE_INPUT_MAP_##Map)
    QV_PUZZLE_INPUT_MAP_MAPS(QV_PUZZLE_INPUT_MAP_DECLARE)
#undef QV_PUZZLE_INPUT_MAP_DECLARE
    QV_PUZZLE_INPUT_MAP_SCHEMES(QV_INPUT_WRAPPER_SCHEME)
};

}  // namespace QvPuzzle
