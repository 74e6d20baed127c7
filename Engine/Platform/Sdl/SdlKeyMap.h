#pragma once
// The engine key for an SDL key code (SDL_Keycode, the key as the keyboard layout names it, so
// that KeyCode::A is the key that types 'a'). Pure; any thread.

#include <cstdint>

#include "Engine/Input/KeyCode.h"

namespace Engine {

/// KeyCode::None for keys the engine does not name.
KeyCode KeyCodeFromSdl(std::int32_t sdlKeycode);

}  // namespace Engine
