/*
 * Binds the event list and "OnAnimationString" by name, so a clip event using that name can reach
 * the method.
 */
#include "QvTools/Common/Animation/QvAnimationEvent_String.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void QvAnimationEvent_String::Reflect(Engine::Reflector<QvAnimationEvent_String>& r) {
    r.Field("onAnimEvent", &QvAnimationEvent_String::onAnimEvent).Method("OnAnimationString", &QvAnimationEvent_String::OnAnimationString);
}

}  // namespace QvTool
