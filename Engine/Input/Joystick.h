#pragma once
// Joystick: a stick controller that is not a gamepad: "stick" (-1..1 per axis, y up, with "x",
// "y", "up", "down", "left", "right") and "trigger". Input comes through the device queue
// (QueueValue by path). The window driver opens only game controllers, so joysticks come from
// tests and input scripts. Main thread only.

#include "Engine/Input/InputDevice.h"

namespace Engine {

class Joystick final : public InputDevice {
public:
    Joystick();
    ~Joystick() override;

    /// The joystick that was added or used last; nullptr when none is added.
    static Joystick* current();

    InputControl& stick;
    InputControl& trigger;

protected:
    void MakeCurrent() override;
    void OnRemoved() override;
};

}  // namespace Engine
