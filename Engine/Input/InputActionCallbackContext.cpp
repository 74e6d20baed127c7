/*
 * Answers what callbacks ask of their context: the device behind the control, and the value
 * converted to the type wanted. ReadValue exists for the four types defined here; another type
 * compiles but does not link.
 */
#include "Engine/Input/InputActionCallbackContext.h"

#include "Engine/Input/InputActionSystem.h"
#include "Engine/Input/InputControl.h"

namespace Engine {

InputDevice* InputActionCallbackContext::device() const { return control ? &control->device() : nullptr; }

template <>
float InputActionCallbackContext::ReadValue<float>() const {
    return value.AsFloat();
}
template <>
Vector2 InputActionCallbackContext::ReadValue<Vector2>() const {
    return value.AsVector2();
}
template <>
Vector3 InputActionCallbackContext::ReadValue<Vector3>() const {
    return value.AsVector3();
}
template <>
Quaternion InputActionCallbackContext::ReadValue<Quaternion>() const {
    return value.AsQuaternion();
}

// Compares the length, so the stick position (0.3, 0.4) has magnitude 0.5 and counts as pressed at
// a press point of 0.5.
bool InputActionCallbackContext::ReadValueAsButton() const {
    return value.magnitude() >= InputActionSystem::defaultButtonPressPoint;
}

}  // namespace Engine
