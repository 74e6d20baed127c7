#pragma once
// OnDestroyEvent: raises onDestroy when the component is destroyed. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"

namespace QvTool {

class OnDestroyEvent : public Engine::Behaviour {
    ENGINE_TYPE(OnDestroyEvent, "QvTool.OnDestroyEvent", Engine::Behaviour)
public:
    Engine::EventList<> onDestroy;

    static void Reflect(Engine::Reflector<OnDestroyEvent>& r);

protected:
    void OnDestroy() override;
};

}  // namespace QvTool
