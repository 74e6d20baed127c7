/*
 * Swaps scene objects as the input mode changes: the mode picks one of three references, and
 * SetCurShow exchanges it with the object remembered in mShow.
 */
#include "QvTools/Common/Input/InputDevice/InputDeviceActive.h"

#include "Engine/Core/Reflector.h"
#include "QvTools/Tools/Extension/QvExtensionActive.h"

namespace QvTool {

void InputDeviceActive::SetCurShow(Engine::SceneObject* go) {
    if (mShow == go) return;
    if (mShow) QvExtension::SetActiveSafe(mShow.Get(), false);
    // Stored before the activation below, so code that runs on activation already reads the new
    // object from curShow().
    mShow = go;
    if (go) QvExtension::SetActiveSafe(go, true);
}

void InputDeviceActive::OnInputModeChange(InputMode mode) {
    switch (mode) {
        case InputMode::KeyboardMouse: SetCurShow(goKeyMouse.Get()); break;
        case InputMode::GamePad: SetCurShow(goGamePad.Get()); break;
        case InputMode::Touch: SetCurShow(goTouch.Get()); break;
    }
}

void InputDeviceActive::OnEnable() {
    // Must come first: it delivers the current mode and so settles mShow, which the loop below
    // compares against.
    InputDeviceListener::OnEnable();
    for (const Engine::Ref<Engine::SceneObject>* go : {&goGamePad, &goKeyMouse, &goTouch})
        if (*go && *go != mShow) QvExtension::SetActiveSafe(go->Get(), false);
}

void InputDeviceActive::Reflect(Engine::Reflector<InputDeviceActive>& r) {
    r.Field("goGamePad", &InputDeviceActive::goGamePad)
        .Field("goKeyMouse", &InputDeviceActive::goKeyMouse)
        .Field("goTouch", &InputDeviceActive::goTouch);
}

}  // namespace QvTool
