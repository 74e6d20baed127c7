/*
 * Binds the float relay by name, so a clip event's float can reach the listeners of onAnimEvent.
 */
#include "QvTools/Common/Animation/QvAnimationEvent_Float.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void QvAnimationEvent_Float::Reflect(Engine::Reflector<QvAnimationEvent_Float>& r) {
    r.Field("onAnimEvent", &QvAnimationEvent_Float::onAnimEvent).Method("OnAnimationFloat", &QvAnimationEvent_Float::OnAnimationFloat);
}

}  // namespace QvTool
