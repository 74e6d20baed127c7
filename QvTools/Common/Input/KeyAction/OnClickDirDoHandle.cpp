/*
 * Picks one of two objects by the sign of a float reading and passes it to the click helper. Both
 * references are resolved at the moment of the phase, and 0 picks handleNatigave.
 */
#include "QvTools/Common/Input/KeyAction/OnClickDirDoHandle.h"

#include "Engine/Core/Reflector.h"
#include "QvTools/Tools/Extension/QvExtensionSelection.h"

namespace QvTool {

void OnClickDirDoHandle::OnPerformed(const Context& context) {
    QvExtension::OnPointerClickHandle(context.ReadValue<float>() > 0.0f ? handlePositive.Get() : handleNatigave.Get());
}

void OnClickDirDoHandle::Reflect(Engine::Reflector<OnClickDirDoHandle>& r) { r.Field("handlePositive", &OnClickDirDoHandle::handlePositive).Field("handleNatigave", &OnClickDirDoHandle::handleNatigave); }

}  // namespace QvTool
