#pragma once
// Where content sits inside a rectangle: text in its box, children of a layout group in its
// padded area. Values are in reading order, so value / 3 is the row (upper, middle, lower) and
// value % 3 the column (left, center, right).

#include "Engine/Core/EnumTraits.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                  LowerLeft, LowerCenter, LowerRight)
