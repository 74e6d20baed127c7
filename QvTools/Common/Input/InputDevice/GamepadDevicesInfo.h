#pragma once
// GamepadDevicesInfo: GamePad while the current gamepad holds any button (every value of
// Engine::GamepadButton) or pushes either stick away from zero (squared length at least 1e-10).
// Main thread only.

#include <vector>

#include "Engine/Input/Gamepad.h"
#include "QvTools/Common/Input/InputDevice/ICustomDevice.h"

namespace QvTool {

class GamepadDevicesInfo : public ICustomDevice {
public:
    InputMode Mode() const override { return InputMode::GamePad; }
    /// False without a connected gamepad.
    bool IsUpdated() const override;

private:
    /// The buttons asked, built on first use.
    static const std::vector<Engine::GamepadButton>& mArray();
};

}  // namespace QvTool
