/*
 * Exposes the event and its trigger by name, so reflected bindings can reach both.
 */
#include "QvTools/Common/Lifecycle/BoundEventBehaviour.h"

namespace QvTool {

void BoundEventBehaviour::Reflect(Engine::Reflector<BoundEventBehaviour>& r) {
    r.Field("onCallEvent", &BoundEventBehaviour::onCallEvent);
    r.Method("CallEvent", &BoundEventBehaviour::CallEvent);
}

}  // namespace QvTool
