#pragma once
// CanvasGroup: fades, disables and hides from raycasts a whole interface subtree.
//
// The fields are read when drawing and raycasting, so a change shows in the next frame. Groups
// combine up the tree: alphas multiply, interactable and blocksRaycasts must hold on every group;
// a group with ignoreParentGroups stops the walk (it counts, the groups above it do not). Only
// groups that are active and enabled count. Main thread only.

#include "Engine/Core/Reflector.h"
#include "Engine/UI/ICanvasRaycastFilter.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {

class Transform;

class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
    ENGINE_TYPE(CanvasGroup, "Engine.CanvasGroup", UIBehaviour)
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// The product of the alphas (each clamped to 0..1) of the groups on `t` and above; 1 for none
    /// or nullptr.
    static float EffectiveAlpha(const Transform* t);
    /// False when a group on `t` or above is not interactable; true for nullptr.
    static bool IsInteractable(const Transform* t);
    /// True when a group on `t` or above has blocksRaycasts false, so nothing there can be hit.
    static bool IsRaycastBlocked(const Transform* t);

    /// blocksRaycasts (the walk up the tree is done by Graphic::Raycast and IsRaycastBlocked).
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    /// Fields "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
    static void Reflect(Reflector<CanvasGroup>& r);
};

}  // namespace Engine
