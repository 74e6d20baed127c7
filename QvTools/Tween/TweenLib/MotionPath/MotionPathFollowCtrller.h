#pragma once
// MotionPathFollowCtrller: moves a group of objects along one MotionPath together. CalcStartUv
// snaps each follower to its nearest sampled point of the path and records its offset, so that at
// curUv 0 each stands where it was snapped and changing curUv moves the whole group along the path
// with its spacing kept (wrapping round; on a path that does not loop a follower at either end
// stays there instead of jumping to the other end). Main thread only.

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/TweenLib/MotionPath/MotionPath.h"

namespace QvTool {

class MotionPathFollowCtrller : public Engine::Behaviour {
    ENGINE_TYPE(MotionPathFollowCtrller, "QvTool.MotionPathFollowCtrller", Engine::Behaviour)
public:
    struct Follower {
        Engine::Ref<Engine::Transform> target;
        float startUv = 0.0f;

        /// Places the target at the group fraction `disUv` less its own offset.
        void SetPath(const MotionPath& path, float disUv) const;
        Engine::Vector3 Position() const { return target ? target->position() : Engine::Vector3(); }

        /// Fields "target", "startUv".
        static void Reflect(Engine::Reflector<Follower>& r);
    };

    Engine::Ref<MotionPath> motionPath;
    std::vector<Follower> follower;
    float preUv = 0.0f;
    float curUv = 0.0f;

    float CurUv() const { return curUv; }
    float RealUv() const { return NormalizeUv(curUv); }
    /// |uv| mod 1 for uv >= 0, 1 - (|uv| mod 1) below 0.
    static float NormalizeUv(float uv);
    /// Places every follower at uv and takes it as the group fraction.
    void SetUv(float uv);
    /// Snaps every follower onto the path (fractions 0 to 1 in steps of 0.01) and records its offset.
    void CalcStartUv();

    /// Fields "motionPath", "follower", "preUv", "curUv".
    static void Reflect(Engine::Reflector<MotionPathFollowCtrller>& r);

protected:
    void Start() override { preUv = curUv; }
    void Update() override;
};

}  // namespace QvTool
