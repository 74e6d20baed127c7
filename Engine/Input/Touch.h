#pragma once
// Touch: one finger on the screen as the legacy polling interface reports it for the current frame.

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       ///< screen pixels, origin bottom-left, y up
    Vector2 deltaPosition;  ///< movement since the previous frame; zero in the frame it began
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;       ///< taps at about the same place in quick succession, this one included
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::TouchPhase, Began, Moved, Stationary, Ended, Canceled)
