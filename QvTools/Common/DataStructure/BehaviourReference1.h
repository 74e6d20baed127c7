#pragma once
// BehaviourReference1<T>: a component that holds a behaviour of type T so that scene data and
// event lists can switch it on and off through this one.
//
// A generic base: each holder is a small subclass that declares ENGINE_TYPE and needs no Reflect
// of its own (`class LightSwitch : public BehaviourReference1<SignalLight> { ENGINE_TYPE(...) };`).
// Main thread only.

#include <concepts>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"

namespace QvTool {

template <std::derived_from<Engine::Behaviour> T>
class BehaviourReference1 : public Engine::Behaviour {
public:
    Engine::Ref<T> script;

    /// Enables or disables `script`; nothing when it is unset or destroyed.
    void SetEnable(bool enable) {
        if (T* target = script.Get()) target->SetEnabled(enable);
    }

    /// The editor's reset aid: `script` becomes the first T on this object or, depth first, its
    /// descendants (inactive ones included); unset when there is none.
    void Reset() { script = GetComponentInChildren<T>(true); }

    /// Field "script"; bindable method "SetEnable".
    template <class S>
    static void Reflect(Engine::Reflector<S>& r) {
        r.Field("script", &BehaviourReference1::script).Method("SetEnable", &BehaviourReference1::SetEnable);
    }
};

}  // namespace QvTool
