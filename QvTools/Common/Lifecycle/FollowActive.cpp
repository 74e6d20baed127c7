/*
 * Mirrors one object's active flag onto another, on enabling or on request, and per frame if
 * asked.
 */
#include "QvTools/Common/Lifecycle/FollowActive.h"

namespace QvTool {

void FollowActive::Refresh() {
    if (!goFollower || !goTarget) return;
    // Own flags are compared, so a target switched on under an inactive parent still switches the
    // follower on.
    if (goTarget->activeSelf() != goFollower->activeSelf()) goFollower->SetActive(goTarget->activeSelf());
}

void FollowActive::Update() {
    if (refreshOnUpdate) Refresh();
}

void FollowActive::Reflect(Engine::Reflector<FollowActive>& r) {
    r.Field("goFollower", &FollowActive::goFollower)
        .Field("goTarget", &FollowActive::goTarget)
        .Field("refreshOnUpdate", &FollowActive::refreshOnUpdate);
    r.Method("Refresh", &FollowActive::Refresh);
}

}  // namespace QvTool
