#pragma once
// The app-wide input mode: which kind of device drives the interface now.

#include <cstdint>

#include "Engine/Core/EnumTraits.h"

namespace QvTool {

enum class InputMode : std::int32_t { KeyboardMouse = 0, GamePad = 1, Touch = 2 };

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::InputMode, KeyboardMouse, GamePad, Touch)
