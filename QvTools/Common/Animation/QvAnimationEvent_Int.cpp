/*
 * Binds the int relay by name, so a clip event's int can reach the listeners of onAnimEvent.
 */
#include "QvTools/Common/Animation/QvAnimationEvent_Int.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void QvAnimationEvent_Int::Reflect(Engine::Reflector<QvAnimationEvent_Int>& r) {
    r.Field("onAnimEvent", &QvAnimationEvent_Int::onAnimEvent).Method("OnAnimationInt", &QvAnimationEvent_Int::OnAnimationInt);
}

}  // namespace QvTool
