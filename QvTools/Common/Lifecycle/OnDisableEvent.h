#pragma once
// OnDisableEvent: raises onDisable each time the component is disabled or its object deactivated. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"

namespace QvTool {

class OnDisableEvent : public Engine::Behaviour {
    ENGINE_TYPE(OnDisableEvent, "QvTool.OnDisableEvent", Engine::Behaviour)
public:
    Engine::EventList<> onDisable;

    static void Reflect(Engine::Reflector<OnDisableEvent>& r);

protected:
    void OnDisable() override;
};

}  // namespace QvTool
