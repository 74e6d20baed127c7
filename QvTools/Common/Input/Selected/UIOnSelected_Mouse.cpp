/*
 * Registers imgSelect for reflection; the enter and exit overrides that toggle it are inline.
 */
#include "QvTools/Common/Input/Selected/UIOnSelected_Mouse.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void UIOnSelected_Mouse::Reflect(Engine::Reflector<UIOnSelected_Mouse>& r) { r.Field("imgSelect", &UIOnSelected_Mouse::imgSelect); }

}  // namespace QvTool
