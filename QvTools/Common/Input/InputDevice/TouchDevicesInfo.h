#pragma once
// TouchDevicesInfo: Touch while a touchscreen exists and InputManager::touchCount() is above 0.
// Main thread only.

#include "QvTools/Common/Input/InputDevice/ICustomDevice.h"

namespace QvTool {

class TouchDevicesInfo : public ICustomDevice {
public:
    InputMode Mode() const override { return InputMode::Touch; }
    bool IsUpdated() const override;
};

}  // namespace QvTool
