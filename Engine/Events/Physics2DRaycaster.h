#pragma once
// Physics2DRaycaster: on a camera, hits the 2-D colliders under a screen point.
//
// The ray from the camera through the point meets each collider's plane (z of its object); a
// collider containing that point within the camera's clip range is a hit, when its object's layer
// is in the camera's culling mask and in eventMask. Hits carry the sorting layer and order of a
// renderer on the same object (0 without one), so sprites drawn on top come first, then the nearer
// along the ray. Main thread only.

#include "Engine/Events/BaseRaycaster.h"

namespace Engine {

class Physics2DRaycaster : public BaseRaycaster {
    ENGINE_TYPE(Physics2DRaycaster, "Engine.Physics2DRaycaster", BaseRaycaster)
public:
    /// Layers (bit per object layer) it reports.
    int eventMask = -1;

    /// The camera on its own object; nullptr when there is none.
    Camera* eventCamera() const override;
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

    static void Reflect(Reflector<Physics2DRaycaster>& r);
};

}  // namespace Engine
