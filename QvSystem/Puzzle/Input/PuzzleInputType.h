#pragma once
// An input layer of the puzzle screens: the maps of "PuzzleInputMap" enabled while it is current.

#include "Engine/Core/EnumTraits.h"

namespace QvPuzzle {

/// Puzzle: the "Puzzle" map alone. Puzzle_Cursor: the "Cursor" and "Puzzle" maps.
enum class PuzzleInputType : int { Puzzle = 0, Puzzle_Cursor = 1 };

}  // namespace QvPuzzle

ENGINE_ENUM_NAMES(QvPuzzle::PuzzleInputType, Puzzle, Puzzle_Cursor)
