/*
 * Reports touches only when a touchscreen exists; without one, touchCount() is not asked.
 */
#include "QvTools/Common/Input/InputDevice/TouchDevicesInfo.h"

#include "QvTools/Common/Input/MouseKeyboard/InputManager.h"

namespace QvTool {

bool TouchDevicesInfo::IsUpdated() const { return InputManager::TouchScreen() && InputManager::touchCount() > 0; }

}  // namespace QvTool
