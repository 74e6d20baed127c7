/*
 * Turns the sign of one float reading into one of two events; a reading of exactly 0 counts as not
 * positive and fires onNatigave.
 */
#include "QvTools/Common/Input/KeyAction/OnClickDirDoEvent.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void OnClickDirDoEvent::OnPerformed(const Context& context) {
    if (context.ReadValue<float>() > 0.0f) onPositive.Invoke();
    else onNatigave.Invoke();
}

void OnClickDirDoEvent::Reflect(Engine::Reflector<OnClickDirDoEvent>& r) { r.Field("onPositive", &OnClickDirDoEvent::onPositive).Field("onNatigave", &OnClickDirDoEvent::onNatigave); }

}  // namespace QvTool
