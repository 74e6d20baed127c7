#pragma once
// QvAnimationEvent_Int: relays the clip event "OnAnimationInt" (an int) to onAnimEvent. Its empty Start lets the
// editor switch it off. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"

namespace QvTool {

class QvAnimationEvent_Int : public Engine::Behaviour {
    ENGINE_TYPE(QvAnimationEvent_Int, "QvTool.QvAnimationEvent_Int", Engine::Behaviour)
public:
    Engine::EventList<int> onAnimEvent;

    void OnAnimationInt(int value) { onAnimEvent.Invoke(value); }

    /// Field "onAnimEvent"; method "OnAnimationInt".
    static void Reflect(Engine::Reflector<QvAnimationEvent_Int>& r);

protected:
    void Start() override {}
};

}  // namespace QvTool
