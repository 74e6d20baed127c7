/*
 * Drives a transform along a Catmull-Rom curve by advancing `uv`, the share of the path's length
 * covered so far. OnEnter takes the control points, builds the look-up curves and turns the speed
 * into a share per second. DoUpdate then waits out the delay, advances `uv` and calls Follow,
 * which maps `uv` through uvLUT to a spline parameter. Rebuild has to come before Follow, because
 * both position and rotation read those curves.
 */
#include "QvTools/Fsm/Actions/TweenLib/TweenLibMovePath.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Tween/TweenLib/CatmullRomSpline.h"
#include "QvTools/Tween/TweenLib/MotionPath/MotionPath.h"
#include "QvTools/Tween/TweenLib/MotionPath/MotionPathRotFollower.h"

namespace QvTool::Fsm::Actions {

// Two targets and four vectors make four points, the last two coming from the vectors alone.
int TweenLibMovePath::Count() const { return std::max(listTargets.Count(), listVectors.Count()); }

Engine::Vector3 TweenLibMovePath::GetPosition(int index) const {
    Engine::Vector3 p = listVectors[index];
    if (Engine::Transform* t = listTargets[index].Get()) p += t->position();
    if (Engine::Transform* offset = offsetTarget.Value().Get()) p += offset->position();
    return p;
}

const std::vector<Engine::Vector3>& TweenLibMovePath::controlPoints() {
    const int count = Count();
    if (count < 2) return safePath;
    // The cache is checked by count only, so a point that moves during a run goes unnoticed; a
    // changed count takes all points again.
    if (static_cast<int>(mControlPoints.size()) != count) {
        mControlPoints.clear();
        for (int i = 0; i < count; ++i) mControlPoints.push_back(GetPosition(i));
    }
    return mControlPoints;
}

float TweenLibMovePath::length() { return std::max(CatmullRomSpline::Length(controlPoints()), 0.01f); }

// The plain average of the control points, which need not lie on the curve.
Engine::Vector3 TweenLibMovePath::centerPoint() {
    const std::vector<Engine::Vector3>& points = controlPoints();
    Engine::Vector3 sum;
    for (const Engine::Vector3& p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

float TweenLibMovePath::Rebuild() {
    return MotionPath::RebuildPath(uvLUT, xLUT, yLUT, zLUT, samples.Value(), controlPoints(), looping);
}

Engine::Vector3 TweenLibMovePath::PointOnNormalizedPath(float u) {
    // `u` is a share of the length, while the spline wants its own parameter, which does not grow
    // evenly with distance; uvLUT converts one to the other.
    return CatmullRomSpline::Point(controlPoints(), uvLUT.Evaluate(u));
}

Engine::Vector3 TweenLibMovePath::NormalOnPath(float t) const {
    return Engine::Vector3(xLUT.Evaluate(t), yLUT.Evaluate(t), zLUT.Evaluate(t));
}

void TweenLibMovePath::Follow(float u) {
    if (!transform()) return;
    FollowPos(u);
    if (followRot) FollowRot(u);
}

// Uses the transform unchecked; Follow tests it first, so go through Follow.
void TweenLibMovePath::FollowPos(float u) { transform()->SetPosition(PointOnNormalizedPath(u)); }

void TweenLibMovePath::FollowRot(float u) {
    MotionPathRotFollower::Face(*transform(), NormalOnNormalizedPath(u), curIsForward, is2d, angelWithRight);
}

void TweenLibMovePath::OnEnter() {
    if (!transform() || Count() < 2) {
        Finish();
        return;
    }
    // The listed transforms may have moved since the last run.
    mControlPoints.clear();
    const float total = Rebuild();
    if (total <= MotionPath::kMinLength) {
        Finish();
        return;
    }
    uv = 0.0f;
    // A speed of 5 on a path of length 20 gives 0.25 per second, so one pass takes 4 seconds.
    sp = speed.Value() / std::max(total, 0.01f);
    curIsForward = true;
    timer.Init(*GetFsm(), delay.Value(), delayType);
    isDelaing = !timer.IsTimeOver();
    if (!isDelaing) Follow(0.0f);
}

void TweenLibMovePath::DoUpdate(float deltaTime) {
    if (isDelaing) {
        if (timer.IsTimeOver()) {
            isDelaing = false;
            Follow(0.0f);
        }
        // The step that ends the delay only places the owner at the start; movement begins with
        // the next one.
        return;
    }
    // Keeps the overshoot when looping, so the pace stays even across the seam: 1.05 becomes 0.05
    // and -0.05 becomes 0.95.
    auto wrap = [](float v) {
        if (v < 0.0f) v += 1.0f;
        return v - std::floor(v);
    };
    if (curIsForward) {
        uv += sp * deltaTime;
        if (loop()) {
            uv = wrap(uv);
        } else if (uv >= 1.0f) {
            // Unlike a loop, the overshoot is dropped here, so the owner lands exactly on the end
            // before stopping or turning round.
            uv = 1.0f;
            // A one-way trip ends facing the way it went.
            if (pingPong()) curIsForward = false;
        }
    } else {
        uv -= sp * deltaTime;
        if (loop()) {
            uv = wrap(uv);
        } else if (uv <= 0.0f) {
            uv = 0.0f;
            curIsForward = true;
        }
    }
    Follow(uv);
    // The exact comparison works because the clamp above assigns 1.0f itself.
    if (once() && uv == 1.0f) Finish();
}

void TweenLibMovePath::OnUpdate() {
    if (!useFixedUpdate) DoUpdate(static_cast<float>(Engine::Time::deltaTime));
}

void TweenLibMovePath::OnFixedUpdate() {
    // OnUpdate and this callback test the same flag in opposite ways, so a run is never advanced
    // by both clocks.
    if (useFixedUpdate) DoUpdate(static_cast<float>(Engine::Time::fixedDeltaTime));
}

void TweenLibMovePath::Reflect(Engine::Reflector<TweenLibMovePath>& r) {
    using S = TweenLibMovePath;
    r.Field("moveOwner", &S::moveOwner).Field("samples", &S::samples).Field("speed", &S::speed);
    r.Field("listTargets", &S::listTargets).Field("listVectors", &S::listVectors).Field("offsetTarget", &S::offsetTarget);
    r.Field("delay", &S::delay).Field("delayType", &S::delayType).Field("useFixedUpdate", &S::useFixedUpdate);
    r.Field("loopType", &S::loopType).Field("followRot", &S::followRot).Field("is2d", &S::is2d);
    r.Field("angelWithRight", &S::angelWithRight).Field("safePath", &S::safePath);
}

}  // namespace QvTool::Fsm::Actions
