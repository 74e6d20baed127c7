#pragma once
// InputActionsCallbackList<I>: the receivers registered on one action map of a typed wrapper, with
// the subscription rules of its view. A receiver's On<Action> members are subscribed to the started,
// performed and canceled notices of every action of the map, in map order.
//
// The list holds plain pointers: a receiver removes itself (RemoveCallbacks) before it is
// destroyed. Main thread only.

#include <algorithm>
#include <span>
#include <vector>

#include "Engine/Input/InputAction.h"

namespace QvPuzzle {

template <class I>
struct InputActionCallback {
    Engine::InputAction* action;
    void (I::*member)(const Engine::InputAction::CallbackContext&);
};

template <class I>
class InputActionsCallbackList {
public:
    using Callbacks = std::span<const InputActionCallback<I>>;

    /// Nothing for nullptr or a receiver already listed; otherwise lists it and subscribes it.
    void Add(I* instance, Callbacks actions) {
        if (!instance || Contains(instance)) return;
        m_receivers.push_back(instance);
        for (const auto& entry : actions) {
            entry.action->started.Add(instance, entry.member);
            entry.action->performed.Add(instance, entry.member);
            entry.action->canceled.Add(instance, entry.member);
        }
    }
    /// Unsubscribes a listed receiver and drops it; nothing for one that is not listed.
    void Remove(I* instance, Callbacks actions) {
        auto found = std::find(m_receivers.begin(), m_receivers.end(), instance);
        if (found == m_receivers.end()) return;
        m_receivers.erase(found);
        Unregister(instance, actions);
    }
    /// Unsubscribes and drops every receiver, then Add(instance) (nullptr leaves the list empty).
    void Set(I* instance, Callbacks actions) {
        for (I* receiver : m_receivers) Unregister(receiver, actions);
        m_receivers.clear();
        Add(instance, actions);
    }

    bool Contains(const I* instance) const {
        return std::find(m_receivers.begin(), m_receivers.end(), instance) != m_receivers.end();
    }
    const std::vector<I*>& receivers() const { return m_receivers; }

private:
    static void Unregister(I* instance, Callbacks actions) {
        for (const auto& entry : actions) {
            entry.action->started.Remove(instance, entry.member);
            entry.action->performed.Remove(instance, entry.member);
            entry.action->canceled.Remove(instance, entry.member);
        }
    }

    std::vector<I*> m_receivers;
};

}  // namespace QvPuzzle
