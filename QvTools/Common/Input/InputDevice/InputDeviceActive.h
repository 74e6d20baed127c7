#pragma once
// InputDeviceActive: shows exactly the object of the current mode and hides the other two. A mode
// whose object is not set hides the one shown before and shows nothing. Main thread only.

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceListener.h"

namespace QvTool {

class InputDeviceActive : public InputDeviceListener {
    ENGINE_TYPE(InputDeviceActive, "QvTool.InputDeviceActive", InputDeviceListener)
public:
    Engine::Ref<Engine::SceneObject> goGamePad;
    Engine::Ref<Engine::SceneObject> goKeyMouse;
    Engine::Ref<Engine::SceneObject> goTouch;

    /// The object shown now; nullptr when none.
    Engine::SceneObject* curShow() const { return mShow.Get(); }
    /// Nothing when `go` is already shown; otherwise deactivates the shown object (when set) and
    /// activates `go` (when set).
    void SetCurShow(Engine::SceneObject* go);

    void OnInputModeChange(InputMode mode) override;

    /// Fields "goGamePad", "goKeyMouse", "goTouch".
    static void Reflect(Engine::Reflector<InputDeviceActive>& r);

protected:
    /// The base's, then hides each set object that is not the shown one.
    void OnEnable() override;

private:
    Engine::Ref<Engine::SceneObject> mShow;
};

}  // namespace QvTool
