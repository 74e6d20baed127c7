/*
 * Routes the clip event's int by testing it against zero, so a negative value such as -1 invokes
 * eventOn just as 1 does.
 */
#include "QvTools/Common/Animation/QvAnimationEvent_Toggle.h"

#include "Engine/Core/Reflector.h"

namespace QvTool {

void QvAnimationEvent_Toggle::OnAnimationToggle(int value) {
    if (value != 0) {
        eventOn.Invoke();
    } else {
        eventOff.Invoke();
    }
}

void QvAnimationEvent_Toggle::Reflect(Engine::Reflector<QvAnimationEvent_Toggle>& r) {
    r.Field("eventOn", &QvAnimationEvent_Toggle::eventOn)
        .Field("eventOff", &QvAnimationEvent_Toggle::eventOff)
        .Method("OnAnimationToggle", &QvAnimationEvent_Toggle::OnAnimationToggle);
}

}  // namespace QvTool
