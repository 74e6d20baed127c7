#pragma once
// The JSON text of the "PuzzleInputMap" action asset, in the engine's action-asset form (see
// Engine/Input/README.md): one control scheme "AllControl" and the maps "ItemCtrl", "Cursor",
// "Camera", "GamePlayButton", "Puzzle", "Illustration" and "Pause", in that order.

namespace QvPuzzle {

extern const char* const PuzzleInputMapJsonText;

}  // namespace QvPuzzle
