/*
 * Forwards the engine's creation callback to onAwake, which is exposed by reflection.
 */
#include "QvTools/Common/Lifecycle/OnAwakeEvent.h"

namespace QvTool {

void OnAwakeEvent::Awake() { onAwake.Invoke(); }

void OnAwakeEvent::Reflect(Engine::Reflector<OnAwakeEvent>& r) { r.Field("onAwake", &OnAwakeEvent::onAwake); }

}  // namespace QvTool
