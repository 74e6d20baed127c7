#pragma once
// QvAnimationEvent_Toggle: relays the clip event "OnAnimationToggle" (an int) to eventOn (not 0) or
// eventOff (0). Its empty Start lets the editor switch it off. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"

namespace QvTool {

class QvAnimationEvent_Toggle : public Engine::Behaviour {
    ENGINE_TYPE(QvAnimationEvent_Toggle, "QvTool.QvAnimationEvent_Toggle", Engine::Behaviour)
public:
    Engine::EventList<> eventOn;
    Engine::EventList<> eventOff;

    void OnAnimationToggle(int value);

    /// Fields "eventOn", "eventOff"; method "OnAnimationToggle".
    static void Reflect(Engine::Reflector<QvAnimationEvent_Toggle>& r);

protected:
    void Start() override {}
};

}  // namespace QvTool
