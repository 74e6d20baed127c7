#pragma once
// TweenLibMovePath: moves `moveOwner` at `speed` world units per second along a Catmull-Rom path
// through its control points, at constant speed by arc-length look-up curves, once, looping or
// ping-pong, optionally turning it along the path (about z in 2-D, its forward axis in 3-D).
//
// Control points: point i is listVectors[i] (zero past the list) plus the world position of
// listTargets[i] plus that of offsetTarget (a missing transform adds nothing); Count is the longer
// list. They are taken afresh on every enter and kept for that run, and the length that sets the
// speed is that of the same points (at least 0.01).
// Enter: no owner, fewer than two points, or points that all coincide finish at once. Otherwise
// after `delay` seconds on `delayType` (the owner stays put meanwhile) it is placed at the start
// and moves from the next step, in the frame, or in the physics step with `useFixedUpdate`.
// Once ends at the end, still facing forward; ping-pong turns round at either end. Leaving the
// state leaves the owner where it is. Main thread only.

#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Math.h"
#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/FsmTimeType.h"
#include "QvTools/Fsm/Core/FsmTimer.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"
#include "QvTools/Tween/TweenLib/LoopType.h"

namespace QvTool::Fsm::Actions {

class TweenLibMovePath : public FsmStateAction {
    ENGINE_TYPE(TweenLibMovePath, "QvTool.Fsm.Actions.TweenLibMovePath", FsmStateAction)
public:
    FsmTransform moveOwner;
    FsmInt samples = 10;
    FsmFloat speed = 5.0f;
    FsmTransformList listTargets;
    FsmVector3List listVectors;
    FsmTransform offsetTarget;
    FsmFloat delay = 0.0f;
    FsmTimeType delayType = FsmTimeType::Fsm;
    FsmTimer timer;
    bool useFixedUpdate = false;
    LoopType loopType = LoopType::none;
    bool followRot = false;
    bool is2d = true;
    float angelWithRight = 0.0f;
    bool looping = false;
    Engine::AnimationCurve uvLUT;
    Engine::AnimationCurve xLUT;
    Engine::AnimationCurve yLUT;
    Engine::AnimationCurve zLUT;
    /// The points used while fewer than two are given.
    std::vector<Engine::Vector3> safePath{Engine::Vector3(0.0f, 0.0f, -5.0f), Engine::Vector3(0.0f, 0.0f, 5.0f)};
    float uv = 0.0f;
    /// Share of the path per second.
    float sp = 0.0f;
    bool curIsForward = true;
    bool isDelaing = false;

    Engine::Transform* transform() const { return moveOwner.Value().Get(); }
    int Count() const;
    bool loop() const { return loopType == LoopType::loop; }
    bool pingPong() const { return loopType == LoopType::pingPong; }
    bool once() const { return loopType == LoopType::none; }

    Engine::Vector3 GetPosition(int index) const;
    /// safePath below two points, else the points of this run (taken when there are none cached).
    const std::vector<Engine::Vector3>& controlPoints();
    /// The length of the control points, at least 0.01.
    float length();
    Engine::Vector3 centerPoint();
    /// Rebuilds the look-up curves from the control points; returns the path length.
    float Rebuild();
    Engine::Vector3 PointOnNormalizedPath(float u);
    Engine::Vector3 NormalOnPath(float t) const;
    Engine::Vector3 NormalOnNormalizedPath(float u) const { return NormalOnPath(uvLUT.Evaluate(u)); }
    void Follow(float u);
    void FollowPos(float u);
    void FollowRot(float u);
    void DoUpdate(float deltaTime);

    void OnEnter() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    /// Fields "moveOwner", "samples", "speed", "listTargets", "listVectors", "offsetTarget", "delay",
    /// "delayType", "useFixedUpdate", "loopType", "followRot", "is2d", "angelWithRight", "safePath".
    static void Reflect(Engine::Reflector<TweenLibMovePath>& r);

private:
    std::vector<Engine::Vector3> mControlPoints;
};

}  // namespace QvTool::Fsm::Actions
