#pragma once
// QvAnimationEvent: relays the clip event "OnAnimationEvent" to onAnimEvent. Its empty Start lets
// the editor switch it off. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"

namespace QvTool {

class QvAnimationEvent : public Engine::Behaviour {
    ENGINE_TYPE(QvAnimationEvent, "QvTool.QvAnimationEvent", Engine::Behaviour)
public:
    Engine::EventList<> onAnimEvent;

    void OnAnimationEvent() { onAnimEvent.Invoke(); }

    /// Field "onAnimEvent"; method "OnAnimationEvent".
    static void Reflect(Engine::Reflector<QvAnimationEvent>& r);

protected:
    void Start() override {}
};

}  // namespace QvTool
