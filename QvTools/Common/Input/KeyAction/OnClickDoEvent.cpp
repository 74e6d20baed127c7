/*
 * Forwards the performed phase to an event list and ignores the context, so the action's value has
 * no effect.
 */
#include "QvTools/Common/Input/KeyAction/OnClickDoEvent.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void OnClickDoEvent::OnPerformed(const Context&) { onClick.Invoke(); }

void OnClickDoEvent::Reflect(Engine::Reflector<OnClickDoEvent>& r) { r.Field("onClick", &OnClickDoEvent::onClick); }

}  // namespace QvTool
