#pragma once
// BoundEventBehaviour: raises onCallEvent when CallEvent is called, for bindings from animations or
// other events. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"

namespace QvTool {

class BoundEventBehaviour : public Engine::Behaviour {
    ENGINE_TYPE(BoundEventBehaviour, "QvTool.BoundEventBehaviour", Engine::Behaviour)
public:
    Engine::EventList<> onCallEvent;

    void CallEvent() { onCallEvent.Invoke(); }

    static void Reflect(Engine::Reflector<BoundEventBehaviour>& r);
};

}  // namespace QvTool
