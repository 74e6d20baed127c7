#pragma once
// UIBehaviour: the base of the interface components, with the notices of the interface rectangle.
//
// RectTransform calls the hooks on the UIBehaviours of its object that are active and enabled:
//   OnRectTransformDimensionsChange  its rect (size, or place relative to its pivot) changed;
//   OnTransformParentChanged         the object, or one of its ancestors, moved to another parent;
//   OnTransformChildrenChanged       a child was added, removed or moved among its siblings;
//   OnCanvasHierarchyChanged         the canvases above it may differ (after a parent change; the
//                                    canvas code calls it too when a canvas is enabled or disabled).
// The hooks are plain virtual calls on the main thread; an exception in one is logged and the
// notice goes on to the next component.

#include "Engine/Core/Behaviour.h"

namespace Engine {

class RectTransform;

class UIBehaviour : public Behaviour {
    ENGINE_TYPE(UIBehaviour, "Engine.UIBehaviour", Behaviour)
public:
    /// True between its OnEnable and OnDisable (enabled and active in the hierarchy).
    virtual bool IsActive() const { return isActiveAndEnabled(); }

    /// Its object's transform as a RectTransform; nullptr when the object has a plain Transform.
    RectTransform* rectTransform() const;

    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    virtual void OnCanvasHierarchyChanged() {}

    /// Calls `hook` on every active, enabled UIBehaviour of `object`, in component order, each
    /// inside SafeCall. Components destroyed by an earlier call are skipped.
    static void Notify(const SceneObject& object, void (UIBehaviour::*hook)());

protected:
    UIBehaviour() = default;
};

}  // namespace Engine
