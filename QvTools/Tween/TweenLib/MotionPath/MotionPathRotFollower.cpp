/*
 * Reads the path's direction at a fraction and turns the object to match, either as an angle about
 * z or as a full look rotation. Face holds the whole calculation and keeps no state, so it also
 * works on a transform other than the component's own.
 */
#include "QvTools/Tween/TweenLib/MotionPath/MotionPathRotFollower.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Transform.h"

namespace QvTool {

void MotionPathRotFollower::Follow(float uv, bool dirIsForward) {
    if (!motionPath) return;
    Face(*transform(), motionPath->NormalOnNormalizedPath(uv), dirIsForward, is2d, angelWithRight);
}

void MotionPathRotFollower::Face(Engine::Transform& target, const Engine::Vector3& v, bool dirIsForward, bool is2d,
                                 float angelWithRight) {
    if (!is2d) {
        const Engine::Vector3 forward = dirIsForward ? v : Engine::Vector3(-v);
        if (forward.sqrMagnitude() > 0.0f) target.SetRotation(Engine::Quaternion::LookRotation(forward));
        return;
    }
    const float lengths = std::sqrt(v.x * v.x + v.y * v.y);
    float a = 0.0f;
    // The clamp keeps rounding from pushing the ratio outside acos's domain. A zero direction
    // leaves the angle at 0.
    if (lengths >= 1e-15f) a = std::acos(std::clamp(v.x / lengths, -1.0f, 1.0f)) * 57.29578f;
    // acos covers 0 to 180 degrees, so the sign of y picks the half: (0, -2) gives 90, then -90.
    if (v.y < 0.0f) a = -a;
    float z = a + angelWithRight;
    if (!dirIsForward) z += 180.0f;
    if (target.lossyScale().x < 0.0f) z += 180.0f;
    target.SetEulerAngles(Engine::Vector3(0.0f, 0.0f, z));
}

void MotionPathRotFollower::Reflect(Engine::Reflector<MotionPathRotFollower>& r) {
    using S = MotionPathRotFollower;
    r.Field("motionPath", &S::motionPath).Field("is2d", &S::is2d).Field("angelWithRight", &S::angelWithRight);
}

}  // namespace QvTool
