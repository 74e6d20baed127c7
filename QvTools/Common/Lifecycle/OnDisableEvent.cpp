/*
 * Forwards the engine's disable callback to onDisable, which is exposed as a reflected field.
 */
#include "QvTools/Common/Lifecycle/OnDisableEvent.h"

namespace QvTool {

void OnDisableEvent::OnDisable() { onDisable.Invoke(); }

void OnDisableEvent::Reflect(Engine::Reflector<OnDisableEvent>& r) { r.Field("onDisable", &OnDisableEvent::onDisable); }

}  // namespace QvTool
