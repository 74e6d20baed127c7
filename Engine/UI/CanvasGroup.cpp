/*
 * Combines the groups on a transform and its ancestors into one answer. The three static queries
 * share ForEachGroup, whose visitor returns whether to go on climbing: EffectiveAlpha visits every
 * group in reach, the other two stop at the first group that decides.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Core/Mathf.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {

/// Calls `visit` for each active, enabled group from `t` up, stopping after one that ignores its
/// parents or when `visit` returns false.
template <class Visit>
void ForEachGroup(const Transform* t, Visit&& visit) {
    // A null transform skips the loop, so each query returns its starting value.
    for (; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->sceneObject()->GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            if (!visit(*group)) return;
            // Only noted here and acted on after the loop, so the other groups on the same object
            // still count.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const Transform* t) {
    float alpha = 1.0f;
    ForEachGroup(t, [&alpha](const CanvasGroup& g) {
        alpha *= Mathf::Clamp01(g.alpha);
        return true;
    });
    return alpha;
}

bool CanvasGroup::IsInteractable(const Transform* t) {
    bool result = true;
    // The assignment is also the return value: the climb ends at the first group that is not
    // interactable.
    ForEachGroup(t, [&result](const CanvasGroup& g) { return result = g.interactable; });
    return result;
}

bool CanvasGroup::IsRaycastBlocked(const Transform* t) {
    bool blocked = false;
    ForEachGroup(t, [&blocked](const CanvasGroup& g) {
        blocked = !g.blocksRaycasts;
        return !blocked;
    });
    return blocked;
}

// Neither the point nor the camera matters; the group's own flag answers for its whole area.
bool CanvasGroup::IsRaycastLocationValid(const Vector2&, const Camera*) const { return blocksRaycasts; }

void CanvasGroup::Reflect(Reflector<CanvasGroup>& r) {
    r.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace Engine
