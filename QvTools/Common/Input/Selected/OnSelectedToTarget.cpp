/*
 * Moves the selection to target on a press with any button, as the event data is not looked at;
 * without a target the press has no effect here.
 */
#include "QvTools/Common/Input/Selected/OnSelectedToTarget.h"

#include "Engine/Core/Reflector.h"
#include "QvTools/Tools/Extension/QvExtensionSelection.h"

namespace QvTool {

void OnSelectedToTarget::OnPointerDown(Engine::PointerEventData&) {
    if (target) QvExtension::SetToSelection(target.Get());
}

void OnSelectedToTarget::Reflect(Engine::Reflector<OnSelectedToTarget>& r) { r.Field("target", &OnSelectedToTarget::target); }

}  // namespace QvTool
