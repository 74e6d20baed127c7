/*
 * Advances a path fraction by a distance-based step in each physics step and places the object
 * there, while Follow sets a position directly without touching that fraction.
 */
#include "QvTools/Tween/TweenLib/MotionPath/MotionPathFollower.h"

#include <cmath>

#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"

namespace QvTool {

void MotionPathFollower::Follow(float at) {
    if (motionPath) transform()->SetPosition(motionPath->PointOnNormalizedPath(at));
}

void MotionPathFollower::Start() {
    uv = startPosition;
    if (!motionPath) SetEnabled(false);
}

void MotionPathFollower::FixedUpdate() {
    if (!useFixedUpdate || !motionPath) return;
    const float length = motionPath->length();
    if (length <= MotionPath::kMinLength) return;
    // Dividing by the length turns distance into a fraction: speed 2 on length 10 with a 0.02 s
    // step adds 0.004.
    uv += speed / length * static_cast<float>(Engine::Time::fixedDeltaTime);
    if (loop) {
        // fmod keeps the sign, so a backward step below 0 is lifted first: -0.004 becomes 0.996.
        if (uv < 0.0f) uv += 1.0f;
        uv = std::fmod(uv, 1.0f);
    }
    Follow(uv);
    if (!loop && uv > 1.0f) SetEnabled(false);
}

void MotionPathFollower::Reflect(Engine::Reflector<MotionPathFollower>& r) {
    using S = MotionPathFollower;
    r.Field("motionPath", &S::motionPath).Field("startPosition", &S::startPosition).Field("speed", &S::speed);
    r.Field("loop", &S::loop).Field("uv", &S::uv).Field("useFixedUpdate", &S::useFixedUpdate);
}

}  // namespace QvTool
