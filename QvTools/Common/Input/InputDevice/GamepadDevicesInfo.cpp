/*
 * Answers whether the current gamepad shows input, asking the buttons first and the sticks only
 * when no button is held.
 */
#include "QvTools/Common/Input/InputDevice/GamepadDevicesInfo.h"

#include "QvTools/Tools/Enum/EnumTools.h"

namespace QvTool {
namespace {

// The vector equality of the system: a squared distance below 1e-10 is zero.
bool AwayFromZero(Engine::Vector2 value) { return value.x * value.x + value.y * value.y >= 1e-10f; }

}  // namespace

const std::vector<Engine::GamepadButton>& GamepadDevicesInfo::mArray() {
    // The enum is converted once, on the first call; later polls reuse the list.
    static const std::vector<Engine::GamepadButton> buttons = EnumTools::EnumConvertArray<Engine::GamepadButton>();
    return buttons;
}

bool GamepadDevicesInfo::IsUpdated() const {
    Engine::Gamepad* gamepad = Engine::Gamepad::current();
    if (!gamepad) return false;
    for (Engine::GamepadButton button : mArray())
        if ((*gamepad)[button].isPressed()) return true;
    // Even slight drift counts as input: a stick at (0.001, 0) has squared length 1e-6, well above
    // the limit.
    return AwayFromZero(gamepad->rightStick.ReadVector2()) || AwayFromZero(gamepad->leftStick.ReadVector2());
}

}  // namespace QvTool
