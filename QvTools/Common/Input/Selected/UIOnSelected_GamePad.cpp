/*
 * Registers image for reflection; the select and deselect overrides that toggle it are inline.
 */
#include "QvTools/Common/Input/Selected/UIOnSelected_GamePad.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void UIOnSelected_GamePad::Reflect(Engine::Reflector<UIOnSelected_GamePad>& r) { r.Field("image", &UIOnSelected_GamePad::image); }

}  // namespace QvTool
