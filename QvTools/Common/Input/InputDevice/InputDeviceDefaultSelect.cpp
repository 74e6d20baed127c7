/*
 * Moves the interface selection to one target when the flag of the reported mode is set. The flags
 * start false, so a new component selects nothing by itself. The base reports the current mode on
 * enabling, so the selection can move then too.
 */
#include "QvTools/Common/Input/InputDevice/InputDeviceDefaultSelect.h"

#include "Engine/Core/Reflector.h"
#include "QvTools/Tools/Extension/QvExtensionSelection.h"

namespace QvTool {

void InputDeviceDefaultSelect::OnInputModeChange(InputMode mode) {
    const bool apply = mode == InputMode::KeyboardMouse ? applyKeyboard
                       : mode == InputMode::GamePad     ? applyGamepad
                                                        : applyTouch;
    if (apply) DoSelect();
}

// Ignores the three flags; Reflect also registers it by name.
void InputDeviceDefaultSelect::DoSelect() { QvExtension::SetToSelection(goTarget.Get()); }

void InputDeviceDefaultSelect::Reflect(Engine::Reflector<InputDeviceDefaultSelect>& r) {
    r.Field("goTarget", &InputDeviceDefaultSelect::goTarget)
        .Field("applyKeyboard", &InputDeviceDefaultSelect::applyKeyboard)
        .Field("applyGamepad", &InputDeviceDefaultSelect::applyGamepad)
        .Field("applyTouch", &InputDeviceDefaultSelect::applyTouch)
        .Method("DoSelect", &InputDeviceDefaultSelect::DoSelect);
}

}  // namespace QvTool
