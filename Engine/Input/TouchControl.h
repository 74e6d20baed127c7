#pragma once
// TouchControl: one touch of a touchscreen ("primaryTouch", "touch0" … "touch9") and its parts:
// "press" (1 while the finger is down), "position" and "delta" (screen pixels), "startPosition",
// "tap" (1 in the frame a quick touch ends, see Touchscreen), "tapCount", "touchId" and "phase".
//
// Phases follow the legacy Input's touches: Began in a finger's first frame, Moved or Stationary
// while it is down, Ended or Canceled in its last frame, and None when the slot holds no touch.
// Its float value is press, its vector value position. Main thread only.

#include "Engine/Core/EnumTraits.h"
#include "Engine/Input/InputControl.h"

namespace Engine {

enum class InputTouchPhase { None, Began, Moved, Stationary, Ended, Canceled };

class TouchControl final : public InputControl {
public:
    InputControl& press;
    InputControl& position;
    InputControl& delta;
    InputControl& startPosition;
    InputControl& tap;
    InputControl& tapCount;
    InputControl& touchId;
    InputControl& phaseControl;

    InputTouchPhase phase() const;
    /// Whether a finger is on this slot now (Began, Moved or Stationary).
    bool isInProgress() const;
    /// Unscaled time at which the touch began; 0 for an empty slot.
    double startTime = 0.0;

private:
    friend class InputDevice;
    TouchControl(InputDevice& device, std::string name);
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::InputTouchPhase, None, Began, Moved, Stationary, Ended, Canceled)
