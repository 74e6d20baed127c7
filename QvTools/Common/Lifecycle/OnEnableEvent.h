#pragma once
// OnEnableEvent: raises onEnable each time the component is enabled, at once for a delay of 0 or
// less, else after `delay` seconds of scaled game time.
//
// A delayed raise happens only when, at its end, the component still lives, is enabled and its
// object is active in the hierarchy. Disabling does not stop a pending delay: disabling and enabling
// again within it starts a second one, and each raises at its own end. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"

namespace QvTool {

class OnEnableEvent : public Engine::Behaviour {
    ENGINE_TYPE(OnEnableEvent, "QvTool.OnEnableEvent", Engine::Behaviour)
public:
    float delay = 0.0f;
    Engine::EventList<> onEnable;
    /// The elapsed time of the latest report of a pending delay.
    float curDelay = 0.0f;
    bool isDestroyed = false;

    static void Reflect(Engine::Reflector<OnEnableEvent>& r);

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace QvTool
