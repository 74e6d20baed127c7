/*
 * Blends a captured transform between two poses. The first call with a destination fixes which
 * transform is moved and its fallback start pose; later calls reuse that capture and ignore the
 * `trans` they are given.
 */
#include "QvTools/Tween/Runtime/TweenTransformPose.h"

namespace QvTool {

void TweenTransformPose::Apply(Engine::Transform* trans, const Engine::Transform* from, Engine::Transform* to,
                               float f, bool parentWhenFinished) {
    if (!to) return;
    if (!captured) {
        // The capture counts even when trans is null; later calls then end at the target check
        // below.
        captured = true;
        mTrans = Engine::Ref<Engine::Transform>(trans);
        if (trans) {
            mPos = trans->position();
            mRot = trans->rotation();
            mScale = trans->localScale();
        }
    }
    Engine::Transform* target = mTrans.Get();
    if (!target) return;
    // Read before writing: `from` may be the tweened transform itself.
    const Engine::Vector3 startPos = from ? from->position() : mPos;
    const Engine::Vector3 startScale = from ? from->localScale() : mScale;
    const Engine::Quaternion startRot = from ? from->rotation() : mRot;
    // From x = 2 to x = 10, a factor of 0.25 gives 4 and an overshoot of 1.25 gives 12.
    target->SetPosition(startPos * (1.0f - f) + to->position() * f);
    target->SetLocalScale(startScale * (1.0f - f) + to->localScale() * f);
    target->SetRotation(Engine::Quaternion::Slerp(startRot, to->rotation(), f));
    // Done last, so the world pose kept under `to` is the finished one.
    if (f == 1.0f && parentWhenFinished) target->SetParent(to, true);
}

}  // namespace QvTool
