/*
 * Keeps one pointer to the current joystick, set by MakeCurrent and reset on removal or
 * destruction.
 */
#include "Engine/Input/Joystick.h"

#include "Engine/Input/InputSystem.h"

namespace Engine {
namespace {

Joystick* g_current = nullptr;

}  // namespace

Joystick::Joystick() : InputDevice("Joystick"), stick(AddStick("stick", nullptr, {"Primary2DMotion"})), trigger(AddButton("trigger", nullptr, {"PrimaryTrigger"})) {}

Joystick::~Joystick() {
    if (g_current == this) g_current = nullptr;
}

Joystick* Joystick::current() { return g_current; }

void Joystick::MakeCurrent() { g_current = this; }

void Joystick::OnRemoved() {
    // Removing a joystick that is not the current one leaves the pointer as it is.
    if (g_current == this) g_current = InputSystem::GetDevice<Joystick>();
}

}  // namespace Engine
