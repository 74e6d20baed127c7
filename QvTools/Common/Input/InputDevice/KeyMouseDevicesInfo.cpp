/*
 * Reports keyboard or mouse activity by passing on InputManager's any-key query.
 */
#include "QvTools/Common/Input/InputDevice/KeyMouseDevicesInfo.h"

#include "QvTools/Common/Input/MouseKeyboard/InputManager.h"

namespace QvTool {

bool KeyMouseDevicesInfo::IsUpdated() const { return InputManager::HasAnyKey(); }

}  // namespace QvTool
