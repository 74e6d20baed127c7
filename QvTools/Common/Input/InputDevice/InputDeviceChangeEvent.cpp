/*
 * Turns each reported mode into one of three events without arguments. The inherited OnEnable
 * calls the handler too, so an event also fires on each enabling, without a mode change.
 */
#include "QvTools/Common/Input/InputDevice/InputDeviceChangeEvent.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void InputDeviceChangeEvent::OnInputModeChange(InputMode mode) {
    // There is no default branch: an unlisted mode fires nothing.
    switch (mode) {
        case InputMode::KeyboardMouse: eventOnKeyMouse.Invoke(); break;
        case InputMode::GamePad: eventOnGamePad.Invoke(); break;
        case InputMode::Touch: eventOnTouch.Invoke(); break;
    }
}

void InputDeviceChangeEvent::Reflect(Engine::Reflector<InputDeviceChangeEvent>& r) {
    r.Field("eventOnGamePad", &InputDeviceChangeEvent::eventOnGamePad)
        .Field("eventOnKeyMouse", &InputDeviceChangeEvent::eventOnKeyMouse)
        .Field("eventOnTouch", &InputDeviceChangeEvent::eventOnTouch);
}

}  // namespace QvTool
