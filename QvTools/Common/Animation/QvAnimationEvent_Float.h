#pragma once
// QvAnimationEvent_Float: relays the clip event "OnAnimationFloat" (a float) to onAnimEvent. Its empty Start lets the
// editor switch it off. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"

namespace QvTool {

class QvAnimationEvent_Float : public Engine::Behaviour {
    ENGINE_TYPE(QvAnimationEvent_Float, "QvTool.QvAnimationEvent_Float", Engine::Behaviour)
public:
    Engine::EventList<float> onAnimEvent;

    void OnAnimationFloat(float value) { onAnimEvent.Invoke(value); }

    /// Field "onAnimEvent"; method "OnAnimationFloat".
    static void Reflect(Engine::Reflector<QvAnimationEvent_Float>& r);

protected:
    void Start() override {}
};

}  // namespace QvTool
