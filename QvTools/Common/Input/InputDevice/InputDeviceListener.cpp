/*
 * Keeps a component subscribed to mode changes only while it is enabled.
 */
#include "QvTools/Common/Input/InputDevice/InputDeviceListener.h"

#include "QvTools/Common/Input/InputDevice/InputDeviceManager.h"

namespace QvTool {

void InputDeviceListener::OnEnable() {
    // Subscribed before the first call, so a change made during it is not missed.
    InputDeviceManager::OnInputModeChange.Add(this, &InputDeviceListener::OnInputModeChange);
    OnInputModeChange(InputDeviceManager::curInputMode());
}

void InputDeviceListener::OnDisable() {
    InputDeviceManager::OnInputModeChange.Remove(this, &InputDeviceListener::OnInputModeChange);
}

}  // namespace QvTool
