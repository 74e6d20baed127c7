/*
 * Builds a controller's controls, turns button and axis values into queued control events, and
 * holds the rumble speeds. The constructor adds each control through the InputDevice base and
 * binds the returned reference to a member; QueueButton and QueueAxis pick one of these controls
 * and hand it to Enqueue with the value. One file-wide pointer tracks the current gamepad:
 * MakeCurrent sets it, while OnRemoved and the destructor move it off a gamepad that goes away.
 * The motor calls only store numbers, which motorOutput combines with the pause flag.
 */
#include "Engine/Input/Gamepad.h"

#include <algorithm>

#include "Engine/Input/InputSystem.h"

namespace Engine {
namespace {

Gamepad* g_current = nullptr;

}  // namespace

Gamepad::Gamepad(std::string product)
    : InputDevice("Gamepad"),
      buttonSouth(AddButton("buttonSouth", nullptr, {"PrimaryAction", "Submit"})),
      buttonEast(AddButton("buttonEast", nullptr, {"Back", "Cancel"})),
      buttonWest(AddButton("buttonWest")),
      buttonNorth(AddButton("buttonNorth")),
      start(AddButton("start", nullptr, {"Menu"})),
      select(AddButton("select")),
      leftStickPress(AddButton("leftStickPress")),
      rightStickPress(AddButton("rightStickPress")),
      leftShoulder(AddButton("leftShoulder")),
      rightShoulder(AddButton("rightShoulder")),
      leftTrigger(AddButton("leftTrigger")),
      rightTrigger(AddButton("rightTrigger")),
      dpad(AddDpad("dpad")),
      leftStick(AddStick("leftStick", nullptr, {"Primary2DMotion"})),
      rightStick(AddStick("rightStick", nullptr, {"Secondary2DMotion"})) {
    // Assigned in the body because displayName belongs to the base class and cannot stand in this
    // initializer list.
    displayName = std::move(product);
}

Gamepad::~Gamepad() {
    // Without this, current() could return a dangling pointer after a gamepad is destroyed while
    // current.
    if (g_current == this) g_current = nullptr;
}

Gamepad* Gamepad::current() { return g_current; }

std::vector<Gamepad*> Gamepad::all() {
    std::vector<Gamepad*> pads;
    for (InputDevice* device : InputSystem::devices())
        if (auto* pad = dynamic_cast<Gamepad*>(device)) pads.push_back(pad);
    return pads;
}

// The D-pad directions are child controls found by name and dereferenced directly, so dpad must
// have children with these four names.
InputControl& Gamepad::operator[](GamepadButton button) const {
    switch (button) {
        case GamepadButton::DpadUp: return *dpad.TryGetChildControl("up");
        case GamepadButton::DpadDown: return *dpad.TryGetChildControl("down");
        case GamepadButton::DpadLeft: return *dpad.TryGetChildControl("left");
        case GamepadButton::DpadRight: return *dpad.TryGetChildControl("right");
        case GamepadButton::North: return buttonNorth;
        case GamepadButton::East: return buttonEast;
        case GamepadButton::South: return buttonSouth;
        case GamepadButton::West: return buttonWest;
        case GamepadButton::LeftStick: return leftStickPress;
        case GamepadButton::RightStick: return rightStickPress;
        case GamepadButton::LeftShoulder: return leftShoulder;
        case GamepadButton::RightShoulder: return rightShoulder;
        case GamepadButton::Start: return start;
        case GamepadButton::Select: return select;
        case GamepadButton::LeftTrigger: return leftTrigger;
        case GamepadButton::RightTrigger: return rightTrigger;
    }
    // Reached only for a value outside the enum, since each enumerator returns above; a reference
    // has to be returned even then.
    return buttonSouth;
}

void Gamepad::QueueButton(GamepadButton button, bool pressed) { Enqueue((*this)[button], Vector2(pressed ? 1.0f : 0.0f, 0.0f)); }

void Gamepad::QueueAxis(GamepadAxis axis, float value) {
    switch (axis) {
        // A stick axis goes to the stick's x or y child. The number travels in the vector's x slot
        // even for a y axis, because such a child holds a single value.
        case GamepadAxis::LeftStickX: Enqueue(*leftStick.TryGetChildControl("x"), Vector2(value, 0.0f)); break;
        case GamepadAxis::LeftStickY: Enqueue(*leftStick.TryGetChildControl("y"), Vector2(value, 0.0f)); break;
        case GamepadAxis::RightStickX: Enqueue(*rightStick.TryGetChildControl("x"), Vector2(value, 0.0f)); break;
        case GamepadAxis::RightStickY: Enqueue(*rightStick.TryGetChildControl("y"), Vector2(value, 0.0f)); break;
        case GamepadAxis::LeftTrigger: Enqueue(leftTrigger, Vector2(value, 0.0f)); break;
        case GamepadAxis::RightTrigger: Enqueue(rightTrigger, Vector2(value, 0.0f)); break;
    }
}

void Gamepad::SetMotorSpeeds(float lowFrequency, float highFrequency) {
    // Out-of-range speeds are pulled in, not rejected: 1.4 is stored as 1 and -0.2 as 0.
    m_low = std::clamp(lowFrequency, 0.0f, 1.0f);
    m_high = std::clamp(highFrequency, 0.0f, 1.0f);
}

void Gamepad::PauseHaptics() { m_paused = true; }

void Gamepad::ResumeHaptics() { m_paused = false; }

void Gamepad::ResetHaptics() {
    m_low = 0.0f;
    m_high = 0.0f;
    m_paused = false;
}

Vector2 Gamepad::motorOutput() const { return m_paused ? Vector2() : Vector2(m_low, m_high); }

void Gamepad::MakeCurrent() { g_current = this; }

void Gamepad::OnRemoved() {
    if (g_current != this) return;
    // The last remaining gamepad takes over: with A, B and C added in that order and C removed, B
    // becomes current. This needs the removed gamepad to be out of InputSystem::devices() already,
    // or it could pick itself again.
    const std::vector<Gamepad*> pads = all();
    g_current = pads.empty() ? nullptr : pads.back();
}

}  // namespace Engine
