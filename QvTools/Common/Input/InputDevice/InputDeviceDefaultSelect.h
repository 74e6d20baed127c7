#pragma once
// InputDeviceDefaultSelect: selects goTarget in the event system when the mode's flag is set
// (QvExtension::SetToSelection, which clears the selection first when goTarget already is it).
// Nothing without a current event system or a target. Main thread only.

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceListener.h"

namespace QvTool {

class InputDeviceDefaultSelect : public InputDeviceListener {
    ENGINE_TYPE(InputDeviceDefaultSelect, "QvTool.InputDeviceDefaultSelect", InputDeviceListener)
public:
    Engine::Ref<Engine::SceneObject> goTarget;
    bool applyKeyboard = false;
    bool applyGamepad = false;
    bool applyTouch = false;

    void OnInputModeChange(InputMode mode) override;
    void DoSelect();

    /// Fields "goTarget", "applyKeyboard", "applyGamepad", "applyTouch"; method "DoSelect".
    static void Reflect(Engine::Reflector<InputDeviceDefaultSelect>& r);
};

}  // namespace QvTool
