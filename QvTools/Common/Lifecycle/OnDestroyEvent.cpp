/*
 * Forwards the engine's destruction callback to onDestroy, raised while this component's members
 * still exist.
 */
#include "QvTools/Common/Lifecycle/OnDestroyEvent.h"

namespace QvTool {

void OnDestroyEvent::OnDestroy() { onDestroy.Invoke(); }

void OnDestroyEvent::Reflect(Engine::Reflector<OnDestroyEvent>& r) { r.Field("onDestroy", &OnDestroyEvent::onDestroy); }

}  // namespace QvTool
