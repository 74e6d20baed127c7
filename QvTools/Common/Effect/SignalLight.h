#pragma once
// SignalLight: one indicator light. Its look in each state is left to its two events. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"

namespace QvTool {

class SignalLight : public Engine::Behaviour {
    ENGINE_TYPE(SignalLight, "QvTool.SignalLight", Engine::Behaviour)
public:
    Engine::EventList<> lightOn;
    Engine::EventList<> lightOff;

    /// Raises lightOn when `on`, else lightOff.
    void SetEnable(bool on);

    static void Reflect(Engine::Reflector<SignalLight>& r);
};

}  // namespace QvTool
