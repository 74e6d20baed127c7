#pragma once

namespace QvSystem {
/// Registers the puzzle framework's types (after the toolkit's, which it registers first).
void RegisterTypes();
}

namespace QvPuzzle {
/// Registers the puzzle input layers.
void RegisterPuzzleInputTypes();
}
