#pragma once
// TweenTransformPose: the whole-transform blend shared by TweenTransform and TweenTransformTo.
//
// Apply does nothing without `to`. On its first call with a `to` it captures the tweened transform
// and its start pose (world position and rotation, local scale), once, never again. Each call then
// blends the tweened transform from `from`'s pose (the captured one when `from` is none) to `to`'s:
// position and scale linearly (unclamped), rotation by clamped spherical interpolation. When the
// factor is exactly 1 and `parentWhenFinished` is set, the tweened transform moves under `to`,
// keeping its world pose. Main thread only.

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"

namespace QvTool {

struct TweenTransformPose {
    Engine::Ref<Engine::Transform> mTrans;
    Engine::Vector3 mPos;
    Engine::Quaternion mRot;
    Engine::Vector3 mScale = Engine::Vector3::one();
    bool captured = false;

    /// `trans` is the transform to capture on the first call with a `to`.
    void Apply(Engine::Transform* trans, const Engine::Transform* from, Engine::Transform* to, float f,
               bool parentWhenFinished);
};

}  // namespace QvTool
