#pragma once

namespace QvSystem {
/// Registers the puzzle framework's types (after the toolkit's, which it registers first).
void RegisterTypes();
}

namespace QvPuzzle {
/// Registers the puzzle input layers.
void RegisterPuzzleInputTypes();
/// Registers grid levels and random level configs.
void RegisterPuzzleGridTypes();
/// Registers puzzle panels and item views.
void RegisterPuzzlePanelTypes();
/// Registers level entry buttons, the finish effect and the help popup.
void RegisterPuzzleEntryTypes();
}
