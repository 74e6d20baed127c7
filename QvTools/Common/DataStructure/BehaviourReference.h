#pragma once
// BehaviourReference: a component that holds another behaviour so that scene data and event lists
// can switch it on and off through this one. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace QvTool {

class BehaviourReference : public Engine::Behaviour {
    ENGINE_TYPE(BehaviourReference, "QvTool.BehaviourReference", Engine::Behaviour)
public:
    Engine::Ref<Engine::Behaviour> behaviour;

    /// Enables or disables the referenced behaviour; nothing when it is unset or destroyed.
    void SetEnable(bool ena);

    /// Field "behaviour"; bindable method "SetEnable".
    static void Reflect(Engine::Reflector<BehaviourReference>& r);
};

}  // namespace QvTool
