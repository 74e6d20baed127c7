#pragma once
// ComponentReference<T>: a component that holds a component of type T of its own object or its
// children, set in the editor; the interface toolkit's image reference is one.
//
// A generic base: each holder is a small subclass that declares ENGINE_TYPE and needs no Reflect
// of its own. It does nothing at run time. Main thread only.

#include <concepts>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"

namespace QvTool {

template <std::derived_from<Engine::Component> T>
class ComponentReference : public Engine::Behaviour {
public:
    Engine::Ref<T> component;

    /// The editor's reset aid: `component` becomes the first T on this object or, depth first, its
    /// descendants (inactive ones included); unset when there is none.
    void Reset() { component = GetComponentInChildren<T>(true); }

    /// Field "component".
    template <class S>
    static void Reflect(Engine::Reflector<S>& r) {
        r.Field("component", &ComponentReference::component);
    }
};

}  // namespace QvTool
