#pragma once
// UICharInfo: where one UTF-16 unit of a generated text sits, in the generator's output space.

#include "Engine/Core/Math.h"

namespace Engine {

struct UICharInfo {
    /// The pen before the character: x on the line, y at the line's top.
    Vector2 cursorPos;
    /// How far the character moves the pen (0 for tags, line breaks and second surrogate units).
    float charWidth = 0.0f;
};

}  // namespace Engine
