#pragma once
// TweenDirection: the way a tween or a group of tweens plays; Toggle turns the current way round.

#include "Engine/Core/EnumTraits.h"

namespace QvTool {

enum class TweenDirection : int { Reverse = -1, Toggle = 0, Forward = 1 };

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::TweenDirection, Reverse, Toggle, Forward)
