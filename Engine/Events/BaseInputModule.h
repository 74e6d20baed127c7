#pragma once
// BaseInputModule: turns device input into events for its EventSystem (on the same object).
//
// The event system calls UpdateModule on each of its enabled modules every frame, ActivateModule
// when it starts using one, DeactivateModule when it stops, and Process on the one in use.
// The helpers here are shared by the concrete modules. Main thread only.

#include <memory>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Events/AxisEventData.h"
#include "Engine/Events/BaseEventData.h"
#include "Engine/Events/RaycastResult.h"

namespace Engine {

class EventSystem;
class PointerEventData;
class SceneObject;

class BaseInputModule : public Behaviour {
    ENGINE_TYPE(BaseInputModule, "Engine.BaseInputModule", Behaviour)
public:
    /// The event system on its object; nullptr when there is none.
    EventSystem* eventSystem() const;

    virtual void Process() = 0;
    /// Whether the event system should switch to (or stay with) this module.
    virtual bool ShouldActivateModule() const;
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    virtual void UpdateModule() {}
    virtual bool IsPointerOverGameObject(int /*pointerId*/) const { return false; }

    /// The first hit that names a live object; an empty result when there is none.
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    /// The main direction of (x, y); None when both are within `deadZone` (compared squared).
    static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
    /// The nearest object that is `a` or an ancestor of it and also `b` or an ancestor of `b`.
    static SceneObject* FindCommonRoot(SceneObject* a, SceneObject* b);

protected:
    BaseInputModule() = default;

    /// Moves the pointer's hover to `newEnterTarget`: exits go from the old target up to (not
    /// including) the common root, enters from the new target up to it; `hovered` follows. A null
    /// target exits everything hovered, deepest first.
    static void HandlePointerExitAndEnter(PointerEventData& currentPointerData, SceneObject* newEnterTarget);
    /// Event data of this module's event system: one object reused by every call, its used mark cleared.
    BaseEventData& GetBaseEventData();
    AxisEventData& GetAxisEventData(float x, float y, float moveDeadZone);

    std::vector<RaycastResult> m_raycastResultCache;

private:
    std::unique_ptr<BaseEventData> m_baseEventData;
    std::unique_ptr<AxisEventData> m_axisEventData;
};

}  // namespace Engine
