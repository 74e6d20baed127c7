/*
 * Resolves the target reference at each performed phase and hands it to the click helper, so a
 * target changed at run time takes effect from the next phase.
 */
#include "QvTools/Common/Input/KeyAction/OnClickDoHandle.h"

#include "Engine/Core/Reflector.h"
#include "QvTools/Tools/Extension/QvExtensionSelection.h"

namespace QvTool {

void OnClickDoHandle::OnPerformed(const Context&) { QvExtension::OnPointerClickHandle(handleTarget.Get()); }

void OnClickDoHandle::Reflect(Engine::Reflector<OnClickDoHandle>& r) { r.Field("handleTarget", &OnClickDoHandle::handleTarget); }

}  // namespace QvTool
