#pragma once
// LoopType: how the tween library repeats a motion: once, wrapping round, or back and forth.

#include "Engine/Core/EnumTraits.h"

namespace QvTool {

enum class LoopType : int { none = 0, loop = 1, pingPong = 2 };

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::LoopType, none, loop, pingPong)
