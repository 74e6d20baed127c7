/*
 * Binds the object relay under "OnAnimationBool", the name a clip event has to use to pass an
 * engine object.
 */
#include "QvTools/Common/Animation/QvAnimationEvent_Object.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void QvAnimationEvent_Object::Reflect(Engine::Reflector<QvAnimationEvent_Object>& r) {
    r.Field("onAnimEvent", &QvAnimationEvent_Object::onAnimEvent).Method("OnAnimationBool", &QvAnimationEvent_Object::OnAnimationBool);
}

}  // namespace QvTool
