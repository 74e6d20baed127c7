/*
 * Reaches the module and the selection through the event system on each call and caches neither,
 * so the answers follow its current state; without a system the getters give nullptr and
 * SetSelectedObject does nothing.
 */
#include "Engine/Events/BaseEventData.h"

#include "Engine/Events/EventSystem.h"

namespace Engine {

BaseEventData::BaseEventData(EventSystem* eventSystem) : m_eventSystem(eventSystem) {}

EventSystem* BaseEventData::eventSystem() const { return m_eventSystem.Get(); }

BaseInputModule* BaseEventData::currentInputModule() const {
    EventSystem* system = eventSystem();
    return system ? system->currentInputModule() : nullptr;
}

SceneObject* BaseEventData::selectedObject() const {
    EventSystem* system = eventSystem();
    return system ? system->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(SceneObject* target) {
    if (EventSystem* system = eventSystem()) system->SetSelectedGameObject(target, this);
}

}  // namespace Engine
