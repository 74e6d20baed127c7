#pragma once
// InputDeviceChangeEvent: fires the editor-bound event of each mode it sees. Main thread only.

#include "Engine/Core/EventList.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceListener.h"

namespace QvTool {

class InputDeviceChangeEvent : public InputDeviceListener {
    ENGINE_TYPE(InputDeviceChangeEvent, "QvTool.InputDeviceChangeEvent", InputDeviceListener)
public:
    Engine::EventList<> eventOnGamePad;
    Engine::EventList<> eventOnKeyMouse;
    Engine::EventList<> eventOnTouch;

    void OnInputModeChange(InputMode mode) override;

    /// Fields "eventOnGamePad", "eventOnKeyMouse", "eventOnTouch".
    static void Reflect(Engine::Reflector<InputDeviceChangeEvent>& r);
};

}  // namespace QvTool
