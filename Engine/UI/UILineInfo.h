#pragma once
// UILineInfo: one line of a generated text, in the generator's output space.

namespace Engine {

struct UILineInfo {
    /// The UTF-16 index of the line's first unit.
    int startCharIdx = 0;
    /// Height of the line box (its tallest size's line height).
    int height = 0;
    /// The y of the line's top.
    float topY = 0.0f;
    /// Extra space above the line from lineSpacing (0 for the first line).
    float leading = 0.0f;
};

}  // namespace Engine
