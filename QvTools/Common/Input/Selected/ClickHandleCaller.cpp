/*
 * Makes the click callable by name through reflection; the selection helper receives this
 * component's own object and does the actual dispatch.
 */
#include "QvTools/Common/Input/Selected/ClickHandleCaller.h"

#include "Engine/Core/Reflector.h"
#include "QvTools/Tools/Extension/QvExtensionSelection.h"

namespace QvTool {

void ClickHandleCaller::CallHandleMethod() { QvExtension::OnPointerClickHandle(sceneObject()); }

void ClickHandleCaller::Reflect(Engine::Reflector<ClickHandleCaller>& r) { r.Method("CallHandleMethod", &ClickHandleCaller::CallHandleMethod); }

}  // namespace QvTool
