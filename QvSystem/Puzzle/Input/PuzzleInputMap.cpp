/*
 * Loads the asset text through the base, then expands the map table so each view finds its actions
 * by name.
 */
#include "QvSystem/Puzzle/Input/PuzzleInputMap.h"

#include "QvSystem/Puzzle/Input/PuzzleInputMapJson.h"

namespace QvPuzzle {

PuzzleInputMap::PuzzleInputMap() : InputActionWrapper(PuzzleInputMapJsonText) {
#define QV_PUZZLE_INPUT_MAP_RESOLVE(Map) QV_INPUT_WRAPPER_RESOLVE_MAP(Map, QV_PUZZLE_INPUT_MAP_##Map)
    QV_PUZZLE_INPUT_MAP_MAPS(QV_PUZZLE_INPUT_MAP_RESOLVE)
#undef QV_PUZZLE_INPUT_MAP_RESOLVE
}

}  // namespace QvPuzzle
