#pragma once
// Gamepad: a game controller with the standard layout.
//
// Controls: "buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "start", "select",
// "leftStickPress", "rightStickPress", "leftShoulder", "rightShoulder", "leftTrigger" and
// "rightTrigger" (0..1, pressed from 0.5), "dpad" (with "up", "down", "left", "right", "x", "y"),
// "leftStick" and "rightStick" (-1..1 per axis, y up, raw: no dead zone; with "x", "y", "up",
// "down", "left", "right"). Usages: buttonSouth is Submit and PrimaryAction, buttonEast Cancel and
// Back, start Menu.
//
// Input comes through the device queue (InputDevice::QueueValue by path, or QueueButton /
// QueueAxis): the window driver's game controllers, tests and input scripts all feed it.
//
// Rumble: SetMotorSpeeds stores the two motor speeds (clamped to 0..1); PauseHaptics silences the
// motors and keeps the speeds, ResumeHaptics plays them again, ResetHaptics sets both to 0 and
// ends a pause. SetMotorSpeeds during a pause stores the speeds for the resume. The window driver
// plays motorOutput() on the controller. Main thread only.

#include <array>
#include <string>
#include <vector>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Input/InputDevice.h"

namespace Engine {

enum class GamepadButton {
    DpadUp, DpadDown, DpadLeft, DpadRight,
    North, East, South, West,
    LeftStick, RightStick, LeftShoulder, RightShoulder,
    Start, Select, LeftTrigger, RightTrigger,
};

enum class GamepadAxis { LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger };

class Gamepad final : public InputDevice {
public:
    /// `product` is the displayName ("Gamepad" when not given), so the added notice shows it.
    explicit Gamepad(std::string product = "Gamepad");
    ~Gamepad() override;

    /// The gamepad that was added or used last; nullptr when none is added.
    static Gamepad* current();
    /// The added gamepads, in the order they were added.
    static std::vector<Gamepad*> all();

    InputControl& buttonSouth;
    InputControl& buttonEast;
    InputControl& buttonWest;
    InputControl& buttonNorth;
    InputControl& start;
    InputControl& select;
    InputControl& leftStickPress;
    InputControl& rightStickPress;
    InputControl& leftShoulder;
    InputControl& rightShoulder;
    InputControl& leftTrigger;
    InputControl& rightTrigger;
    InputControl& dpad;
    InputControl& leftStick;
    InputControl& rightStick;

    /// The control of a button (DpadUp is dpad/up, LeftStick is leftStickPress).
    InputControl& operator[](GamepadButton button) const;

    /// Queue a button's state or an axis (sticks -1..1 with y up, triggers 0..1) for the next update.
    void QueueButton(GamepadButton button, bool pressed);
    void QueueAxis(GamepadAxis axis, float value);

    void SetMotorSpeeds(float lowFrequency, float highFrequency);
    void PauseHaptics();
    void ResumeHaptics();
    void ResetHaptics();
    float lowFrequencyMotorSpeed() const { return m_low; }
    float highFrequencyMotorSpeed() const { return m_high; }
    bool hapticsPaused() const { return m_paused; }
    /// What the motors should play now: (low, high), or zero while paused.
    Vector2 motorOutput() const;

protected:
    void MakeCurrent() override;
    void OnRemoved() override;

private:
    float m_low = 0.0f;
    float m_high = 0.0f;
    bool m_paused = false;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::GamepadButton,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    North, East, South, West,
    LeftStick, RightStick, LeftShoulder, RightShoulder,
    Start, Select, LeftTrigger, RightTrigger)
ENGINE_ENUM_NAMES(Engine::GamepadAxis, LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger)
