#pragma once
// InputDeviceListener: the base of components that react to the input mode. While enabled it
// follows InputDeviceManager::OnInputModeChange, and on enabling it is called at once with the
// current mode, so it always starts in step. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "QvTools/Common/Input/InputDevice/InputMode.h"

namespace QvTool {

class InputDeviceListener : public Engine::Behaviour {
    ENGINE_TYPE(InputDeviceListener, "QvTool.InputDeviceListener", Engine::Behaviour)
public:
    /// The reaction to a mode (the current one on enabling, then each change).
    virtual void OnInputModeChange(InputMode mode) = 0;

protected:
    /// Subscribes, then OnInputModeChange(curInputMode).
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace QvTool
