#pragma once
// BaseEventData: what every event carries: the event system that sent it and a "used" mark a
// handler sets to tell the sender the event was consumed.
//
// Event data belongs to its sender and lives only for the call; handlers copy what they keep.

#include "Engine/Core/Ref.h"

namespace Engine {

class BaseInputModule;
class EventSystem;
class SceneObject;

class BaseEventData {
public:
    /// `eventSystem` may be nullptr (data made by hand with no event system).
    explicit BaseEventData(EventSystem* eventSystem);
    virtual ~BaseEventData() = default;

    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }

    /// nullptr when the event system is gone or there was none.
    EventSystem* eventSystem() const;
    /// The module processing events for that event system; nullptr without one.
    BaseInputModule* currentInputModule() const;
    /// The event system's selected object; setting it goes through SetSelectedGameObject.
    SceneObject* selectedObject() const;
    void SetSelectedObject(SceneObject* target);

private:
    Ref<EventSystem> m_eventSystem;
};

}  // namespace Engine
