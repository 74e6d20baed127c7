#pragma once
// InputDeviceAddActive: activates the object of each mode it sees and never deactivates one. On
// Start it also activates the platform default's object, so both end up shown. Main thread only.

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceListener.h"

namespace QvTool {

class InputDeviceAddActive : public InputDeviceListener {
    ENGINE_TYPE(InputDeviceAddActive, "QvTool.InputDeviceAddActive", InputDeviceListener)
public:
    Engine::Ref<Engine::SceneObject> goGamePad;
    Engine::Ref<Engine::SceneObject> goKeyMouse;
    Engine::Ref<Engine::SceneObject> goTouch;

    void OnInputModeChange(InputMode mode) override;

    /// Fields "goGamePad", "goKeyMouse", "goTouch".
    static void Reflect(Engine::Reflector<InputDeviceAddActive>& r);

protected:
    void Start() override;
};

}  // namespace QvTool
