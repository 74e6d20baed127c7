#pragma once
// What a text does with lines wider or taller than its rectangle.
//   HorizontalWrapMode::Wrap      breaks lines at spaces (inside a word when it alone is too wide);
//   HorizontalWrapMode::Overflow  keeps every line whole, running past the rectangle's sides;
//   VerticalWrapMode::Truncate    drops the lines that do not fit below the rectangle's bottom;
//   VerticalWrapMode::Overflow    keeps them, running past the top or bottom.

#include "Engine/Core/EnumTraits.h"

namespace Engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::HorizontalWrapMode, Wrap, Overflow)
ENGINE_ENUM_NAMES(Engine::VerticalWrapMode, Truncate, Overflow)
