/*
 * Splits the two phases of one action into two events. The base tracks repeats for each phase
 * separately, so with allowRepeat false one press still gives both events.
 */
#include "QvTools/Common/Input/KeyAction/OnClickDoPressDownUp.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void OnClickDoPressDownUp::OnPerformed(const Context&) { onPressDown.Invoke(); }

void OnClickDoPressDownUp::OnCanceled(const Context&) { onPressUp.Invoke(); }

void OnClickDoPressDownUp::Reflect(Engine::Reflector<OnClickDoPressDownUp>& r) { r.Field("onPressDown", &OnClickDoPressDownUp::onPressDown).Field("onPressUp", &OnClickDoPressDownUp::onPressUp); }

}  // namespace QvTool
