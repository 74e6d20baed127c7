#pragma once

#include "Engine/Core/EnumTraits.h"

namespace QvTool {

/// How the visual cursor is placed: following the system mouse, or by code (a gamepad stick).
enum class CursorDisplayMode { RealMouse = 0, Simulation = 1 };

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::CursorDisplayMode, RealMouse, Simulation)
