/*
 * Registers onClick for reflection; deciding which clicks count is left to the base class.
 */
#include "QvTools/Common/Input/Selected/ClickHandler.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void ClickHandler::Reflect(Engine::Reflector<ClickHandler>& r) { r.Field("onClick", &ClickHandler::onClick); }

}  // namespace QvTool
