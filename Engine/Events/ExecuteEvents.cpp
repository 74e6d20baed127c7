/*
 * Decides whether a component receives events: a Behaviour must be active and enabled, others
 * always pass.
 */
#include "Engine/Events/ExecuteEvents.h"

namespace Engine::ExecuteEvents::Detail {

bool ShouldSend(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->isActiveAndEnabled();
}

}  // namespace Engine::ExecuteEvents::Detail
