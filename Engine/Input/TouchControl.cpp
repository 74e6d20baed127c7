/*
 * Builds the part controls of one touch beneath it and reads its phase back as an enum. The phase
 * lives in phaseControl as a plain number, and isInProgress is derived from it.
 */
#include "Engine/Input/TouchControl.h"

#include "Engine/Input/InputDevice.h"

namespace Engine {

TouchControl::TouchControl(InputDevice& device, std::string name)
    : InputControl(device, nullptr, std::move(name), InputControlType::Touch, Source::Stored),
      press(device.AddButton("press", this)),
      position(device.AddVector2("position", this)),
      delta(device.AddVector2("delta", this)),
      startPosition(device.AddVector2("startPosition", this)),
      tap(device.AddButton("tap", this)),
      tapCount(device.AddInteger("tapCount", this)),
      touchId(device.AddInteger("touchId", this)),
      phaseControl(device.AddInteger("phase", this)) {}

// A stored 4 reads as Ended. Numbers outside the enum, such as -1 or 7, read as None instead of
// being cast to an invalid value.
InputTouchPhase TouchControl::phase() const {
    const int value = static_cast<int>(phaseControl.ReadValue());
    if (value < 0 || value > static_cast<int>(InputTouchPhase::Canceled)) return InputTouchPhase::None;
    return static_cast<InputTouchPhase>(value);
}

bool TouchControl::isInProgress() const {
    const InputTouchPhase p = phase();
    return p == InputTouchPhase::Began || p == InputTouchPhase::Moved || p == InputTouchPhase::Stationary;
}

}  // namespace Engine
