/*
 * Turns one shared fraction into a separate place on the path for each follower. CalcStartUv
 * measures the offsets; Update and SetUv then have SetPath subtract them, fold the result into one
 * turn and move the target. preUv holds the last fraction handled, so Update does nothing until
 * curUv differs from it.
 */
#include "QvTools/Tween/TweenLib/MotionPath/MotionPathFollowCtrller.h"

#include <cmath>

namespace QvTool {

float MotionPathFollowCtrller::NormalizeUv(float uv) {
    const float rest = std::fmod(std::abs(uv), 1.0f);
    // Whole turns leave no remainder, so -1 comes back as 1 while +1 comes back as 0.
    return uv >= 0.0f ? rest : 1.0f - rest;
}

void MotionPathFollowCtrller::Follower::SetPath(const MotionPath& path, float disUv) const {
    if (!target) return;
    const float uv = disUv - startUv;
    float at = NormalizeUv(uv);
    // Wrapping a whole turn would send an open path's end to its start and back.
    if (!path.looping && uv == -1.0f) at = 0.0f;
    else if (!path.looping && uv == 1.0f) at = 1.0f;
    target->SetPosition(path.PointOnNormalizedPath(at));
}

void MotionPathFollowCtrller::SetUv(float uv) {
    if (motionPath)
        for (const Follower& f : follower) f.SetPath(*motionPath, uv);
    preUv = uv;
    curUv = uv;
}

void MotionPathFollowCtrller::CalcStartUv() {
    if (!motionPath) return;
    const Engine::Vector3 p0 = motionPath->PointOnNormalizedPath(0.0f);
    for (Follower& f : follower) {
        if (!f.target) continue;
        const Engine::Vector3 from = f.target->position();
        float best = Engine::Vector3::Distance(from, p0);
        float bestUv = 0.0f;
        Engine::Vector3 bestPoint = p0;
        for (int k = 1; k <= 100; ++k) {
            const float uv = static_cast<float>(k) / 100.0f;
            const Engine::Vector3 p = motionPath->PointOnNormalizedPath(uv);
            const float d = Engine::Vector3::Distance(from, p);
            // The strict comparison keeps the lowest fraction on a tie, so the joint of a closed
            // path counts as 0.
            if (d < best) {
                best = d;
                bestUv = uv;
                bestPoint = p;
            }
        }
        f.target->SetPosition(bestPoint);
        // Stored as the complement: a nearest sample at 0.3 gives 0.7, and at curUv 0 SetPath gets
        // -0.7, which NormalizeUv folds back to 0.3.
        f.startUv = 1.0f - bestUv;
    }
}

void MotionPathFollowCtrller::Update() {
    if (curUv == preUv) return;
    // Taken before the path check, so a change made without a path is not replayed later.
    preUv = curUv;
    if (!motionPath) return;
    for (const Follower& f : follower) f.SetPath(*motionPath, curUv);
}

void MotionPathFollowCtrller::Follower::Reflect(Engine::Reflector<Follower>& r) {
    r.Field("target", &Follower::target).Field("startUv", &Follower::startUv);
}

void MotionPathFollowCtrller::Reflect(Engine::Reflector<MotionPathFollowCtrller>& r) {
    using S = MotionPathFollowCtrller;
    r.Field("motionPath", &S::motionPath).Field("follower", &S::follower).Field("preUv", &S::preUv).Field("curUv", &S::curUv);
}

}  // namespace QvTool
