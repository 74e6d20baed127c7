#pragma once
// BaseRaycaster: a source of hits under a screen point. Every enabled raycaster is asked by
// EventSystem::RaycastAll; subclasses find the hits of their own world (a canvas's graphics, a
// camera's colliders). Main thread only.

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Events/RaycastResult.h"

namespace Engine {

class Camera;
class PointerEventData;

class BaseRaycaster : public Behaviour {
    ENGINE_TYPE(BaseRaycaster, "Engine.BaseRaycaster", Behaviour)
public:
    /// Appends its hits at eventData.position to `results` (unsorted across raycasters).
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    /// The camera the hits are seen through; nullptr for overlay canvases.
    virtual Camera* eventCamera() const = 0;
    /// Higher goes first when two raycasters' hits are compared; INT_MIN for "no opinion".
    virtual int sortOrderPriority() const;
    virtual int renderOrderPriority() const;
    /// Hits' draw depths are compared only between raycasters with the same root raycaster.
    virtual const BaseRaycaster* rootRaycaster() const { return this; }

    /// Enabled and active raycasters, in the order they were enabled.
    static std::vector<BaseRaycaster*> allRaycasters();
    /// Forgets every raycaster (test fixtures).
    static void Reset();

protected:
    BaseRaycaster() = default;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
