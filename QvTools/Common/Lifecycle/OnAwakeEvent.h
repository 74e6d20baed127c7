#pragma once
// OnAwakeEvent: raises onAwake once, when the component is created (its object first active). Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"

namespace QvTool {

class OnAwakeEvent : public Engine::Behaviour {
    ENGINE_TYPE(OnAwakeEvent, "QvTool.OnAwakeEvent", Engine::Behaviour)
public:
    Engine::EventList<> onAwake;

    static void Reflect(Engine::Reflector<OnAwakeEvent>& r);

protected:
    void Awake() override;
};

}  // namespace QvTool
