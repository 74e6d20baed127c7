#pragma once
// QvAnimationEvent_Object: relays the clip event "OnAnimationBool" (an engine object) to onAnimEvent. Its empty Start lets the
// editor switch it off. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"

namespace QvTool {

class QvAnimationEvent_Object : public Engine::Behaviour {
    ENGINE_TYPE(QvAnimationEvent_Object, "QvTool.QvAnimationEvent_Object", Engine::Behaviour)
public:
    Engine::EventList<Engine::Object*> onAnimEvent;

    void OnAnimationBool(Engine::Object* value) { onAnimEvent.Invoke(value); }

    /// Field "onAnimEvent"; method "OnAnimationBool".
    static void Reflect(Engine::Reflector<QvAnimationEvent_Object>& r);

protected:
    void Start() override {}
};

}  // namespace QvTool
