#pragma once
// KeyMouseDevicesInfo: KeyboardMouse when a mouse button went down this frame or any key is held
// (InputManager::HasAnyKey). Main thread only.

#include "QvTools/Common/Input/InputDevice/ICustomDevice.h"

namespace QvTool {

class KeyMouseDevicesInfo : public ICustomDevice {
public:
    InputMode Mode() const override { return InputMode::KeyboardMouse; }
    bool IsUpdated() const override;
};

}  // namespace QvTool
