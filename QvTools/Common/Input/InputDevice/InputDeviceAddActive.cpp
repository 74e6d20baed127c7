/*
 * Turns on the object of each reported mode, then that of the platform's default mode at Start. No
 * earlier object is remembered, so nothing here can turn one off again.
 */
#include "QvTools/Common/Input/InputDevice/InputDeviceAddActive.h"

#include "Engine/Core/Reflector.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceManager.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"

namespace QvTool {

void InputDeviceAddActive::OnInputModeChange(InputMode mode) {
    // KeyboardMouse is the fallback branch: a value other than GamePad and Touch picks goKeyMouse.
    const Engine::Ref<Engine::SceneObject>& go =
        mode == InputMode::GamePad ? goGamePad : mode == InputMode::Touch ? goTouch : goKeyMouse;
    if (go) QvExtension::SetActiveSafe(go.Get(), true);
}

void InputDeviceAddActive::Start() { OnInputModeChange(InputDeviceManager::GetModeWithPlatform()); }

void InputDeviceAddActive::Reflect(Engine::Reflector<InputDeviceAddActive>& r) {
    r.Field("goGamePad", &InputDeviceAddActive::goGamePad)
        .Field("goKeyMouse", &InputDeviceAddActive::goKeyMouse)
        .Field("goTouch", &InputDeviceAddActive::goTouch);
}

}  // namespace QvTool
