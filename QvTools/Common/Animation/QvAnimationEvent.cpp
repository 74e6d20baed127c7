/*
 * Binds the relay method by name, so a clip event called "OnAnimationEvent" can reach the
 * listeners.
 */
#include "QvTools/Common/Animation/QvAnimationEvent.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void QvAnimationEvent::Reflect(Engine::Reflector<QvAnimationEvent>& r) {
    r.Field("onAnimEvent", &QvAnimationEvent::onAnimEvent).Method("OnAnimationEvent", &QvAnimationEvent::OnAnimationEvent);
}

}  // namespace QvTool
