#pragma once
// QvTweenStyle: how a tween repeats: one pass, wrapping passes, or passes back and forth.

#include "Engine/Core/EnumTraits.h"

namespace QvTool {

enum class QvTweenStyle : int { Once = 0, Loop = 1, PingPong = 2 };

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::QvTweenStyle, Once, Loop, PingPong)
