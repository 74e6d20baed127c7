#pragma once
// OnEnableEvent_RandomDelay: each time the component is enabled, raises onEnable after a delay
// drawn from `delay` (uniform between min and max) of scaled game time. The raise happens even when
// the component has been disabled meanwhile; it is skipped once the component is destroyed. Main
// thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"
#include "QvTools/Common/DataStructure/RangeFloat.h"

namespace QvTool {

class OnEnableEvent_RandomDelay : public Engine::Behaviour {
    ENGINE_TYPE(OnEnableEvent_RandomDelay, "QvTool.OnEnableEvent_RandomDelay", Engine::Behaviour)
public:
    RangeFloat delay;
    Engine::EventList<> onEnable;

    static void Reflect(Engine::Reflector<OnEnableEvent_RandomDelay>& r);

protected:
    void OnEnable() override;
};

}  // namespace QvTool
