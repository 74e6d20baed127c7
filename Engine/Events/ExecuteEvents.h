#pragma once
// ExecuteEvents: delivery of one event to the handlers on an object, and bubbling up the tree.
//
//     ExecuteEvents::Execute(target, eventData, &IPointerClickHandler::OnPointerClick);
//     SceneObject* handled = ExecuteEvents::ExecuteHierarchy(target, eventData, &IDragHandler::OnDrag);
//
// Execute calls every handler of the kind on `target`, in component order, skipping behaviours that
// are disabled; an inactive (or null, or destroyed) target receives nothing. Each call runs inside
// SafeCall with its component as the log context, so a handler that throws is logged and the rest
// still run; a handler may destroy objects: components destroyed meanwhile are skipped. Returns
// true when at least one handler was called.
//
// ExecuteHierarchy walks from `root` up through its parents to the first object that can handle
// the event and executes there; it returns that object, or nullptr when none could (or its
// handlers destroyed it).
// Main thread only.

#include <type_traits>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Events/EventHandlers.h"

namespace Engine::ExecuteEvents {

namespace Detail {
/// Whether a component receives events now: behaviours while enabled and active.
bool ShouldSend(const Component& component);

/// The components of `target` that implement H and may receive, in component order.
template <class H>
std::vector<Ref<Component>> Handlers(const SceneObject* target) {
    std::vector<Ref<Component>> out;
    if (!target || !target->activeInHierarchy()) return out;
    for (int i = 0; i < target->componentCount(); ++i) {
        Component* c = target->GetComponentAtIndex(i);
        if (dynamic_cast<H*>(c) && ShouldSend(*c)) out.emplace_back(c);
    }
    return out;
}
}  // namespace Detail

/// Calls `function(handler)` for each receiving handler of kind H on `target`.
template <class H, class F>
    requires std::is_invocable_v<F&, H&>
bool Execute(SceneObject* target, F&& function) {
    const auto handlers = Detail::Handlers<H>(target);
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        if (!c) continue;
        SafeCall([&] { function(*dynamic_cast<H*>(c)); }, c);
    }
    return !handlers.empty();
}

/// Calls `(handler.*method)(eventData)` for each receiving handler of kind H on `target`.
template <class H, class D, class A>
    requires std::is_base_of_v<D, A>
bool Execute(SceneObject* target, A& eventData, void (H::*method)(D&)) {
    return Execute<H>(target, [&](H& handler) { (handler.*method)(eventData); });
}

/// True when `target` has a handler of kind H that receives now.
template <class H>
bool CanHandleEvent(const SceneObject* target) {
    return !Detail::Handlers<H>(target).empty();
}

/// The first of `root` and its ancestors that can handle H; nullptr when none can.
template <class H>
SceneObject* GetEventHandler(SceneObject* root) {
    for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
        if (CanHandleEvent<H>(t->sceneObject())) return t->sceneObject();
    return nullptr;
}

template <class H, class D, class A>
    requires std::is_base_of_v<D, A>
SceneObject* ExecuteHierarchy(SceneObject* root, A& eventData, void (H::*method)(D&)) {
    SceneObject* handler = GetEventHandler<H>(root);
    if (!handler) return nullptr;
    Ref<SceneObject> alive(handler);
    Execute(handler, eventData, method);
    return alive.Get();
}

}  // namespace Engine::ExecuteEvents
