#pragma once
// CursorItem: one visual state of a cursor skin; its object is active while it is the shown state.
// Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"

namespace QvTool {

class CursorItem : public Engine::Behaviour {
    ENGINE_TYPE(CursorItem, "QvTool.CursorItem", Engine::Behaviour)
public:
    Engine::EventList<> eventOnEnter;
    Engine::EventList<> eventOnExit;

    void OnStateEnter() { eventOnEnter.Invoke(); }
    void OnStateExit() { eventOnExit.Invoke(); }

    /// Fields "eventOnEnter", "eventOnExit".
    static void Reflect(Engine::Reflector<CursorItem>& r);
};

}  // namespace QvTool
