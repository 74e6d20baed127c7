#pragma once
// What an action's started, performed and canceled callbacks (and the global started notice)
// receive: the action, the phase entered, the control that drove it and the value at that moment.
//
// The context is transient: it lives for the duration of the callback; keep none of its pointers.

#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Input/InputActionPhase.h"
#include "Engine/Input/InputValue.h"

namespace Engine {

class InputAction;
class InputControl;
class InputDevice;

struct InputActionCallbackContext {
    InputAction* action = nullptr;
    InputControl* control = nullptr;  ///< may be null when the action is canceled by being disabled
    InputActionPhase phase = InputActionPhase::Waiting;
    InputValue value;
    double time = 0;          ///< InputActionSystem's clock when the phase was entered
    double startTime = 0;     ///< when the current input began (the started phase)
    std::string interaction;  ///< the interaction's name ("Tap", "Press"), "" for none

    /// The driving control's device; null without a control.
    InputDevice* device() const;

    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }

    /// float, Vector2, Vector3 and Quaternion, converted as InputValue's As* functions do (a
    /// Vector2 read as a float gives its length; a float read as a Vector2 gives (x, 0)).
    template <class T>
    T ReadValue() const;
    /// The value's magnitude at or above the default press point (0.5).
    bool ReadValueAsButton() const;
};

template <>
float InputActionCallbackContext::ReadValue<float>() const;
template <>
Vector2 InputActionCallbackContext::ReadValue<Vector2>() const;
template <>
Vector3 InputActionCallbackContext::ReadValue<Vector3>() const;
template <>
Quaternion InputActionCallbackContext::ReadValue<Quaternion>() const;

}  // namespace Engine
