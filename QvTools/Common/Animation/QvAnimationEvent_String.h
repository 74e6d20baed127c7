#pragma once
// QvAnimationEvent_String: relays the clip event "OnAnimationString" (a text) to onAnimEvent. Its empty Start lets the
// editor switch it off. Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"

namespace QvTool {

class QvAnimationEvent_String : public Engine::Behaviour {
    ENGINE_TYPE(QvAnimationEvent_String, "QvTool.QvAnimationEvent_String", Engine::Behaviour)
public:
    Engine::EventList<std::string> onAnimEvent;

    void OnAnimationString(std::string value) { onAnimEvent.Invoke(value); }

    /// Field "onAnimEvent"; method "OnAnimationString".
    static void Reflect(Engine::Reflector<QvAnimationEvent_String>& r);

protected:
    void Start() override {}
};

}  // namespace QvTool
