/*
 * Holds one point's handle, ease and view values, and keeps its path informed of changes. The
 * handle is stored in the path's rotation frame, so the world accessors rotate it by the path and
 * offset it from this point's position. Enabling finds the path and builds the ease curve, later
 * frames compare positions to trigger a table rebuild, and destruction takes the point off the
 * path.
 */
#include "QvTools/Tween/Way/WayPoint.h"

#include <algorithm>

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Way/WayBezier.h"

namespace QvTool {

void WayPoint::SetEase(animationEase value) {
    _ease = value;
    SetAnimationCurve();
}

float WayPoint::FOV() {
    // Once taken, the value no longer follows the camera; setting 0 makes the next read take it
    // again.
    if (mFov == 0.0f) {
        Engine::Camera* cam = Engine::Camera::main();
        if (!cam) return 0.0f;
        mFov = cam->fieldOfView;
    }
    return mFov;
}

// 190 becomes -170, while exactly 180 and -180 stay. Only one turn is removed, so callers keep the
// input within -540..540.
void WayPoint::SetTilt(float value) {
    if (value < -180.0f) value += 360.0f;
    else if (value > 180.0f) value -= 360.0f;
    _tilt = value;
}

Engine::Quaternion WayPoint::PathRotation() const {
    return bezier ? bezier->transform()->rotation() : Engine::Quaternion::identity();
}

// The handle turns with the path object, not with this point's own rotation, and ignores scale.
Engine::Vector3 WayPoint::worldControlPoint() const {
    return transform()->position() + Engine::Vector3(PathRotation() * glm::vec3(controlPoint));
}

void WayPoint::SetWorldControlPoint(const Engine::Vector3& value) {
    controlPoint = Engine::Quaternion::Inverse(PathRotation()) * glm::vec3(value - transform()->position());
}

Engine::Vector3 WayPoint::reverseWorldControlPoint() const {
    return transform()->position() + Engine::Vector3(PathRotation() * glm::vec3(-controlPoint));
}

// The subtraction is reversed because the incoming handle is the negated offset. With no rotation
// and the point at the origin, placing it at (-2, 0, 0) stores (2, 0, 0), so the outgoing handle
// moves as well.
void WayPoint::SetReverseWorldControlPoint(const Engine::Vector3& value) {
    controlPoint = Engine::Quaternion::Inverse(PathRotation()) * glm::vec3(transform()->position() - value);
}

bool WayPoint::isLastPoint() const {
    if (!bezier) return true;
    const auto& points = bezier->controlPoints();
    return !points.empty() && points.back().Get() == this;
}

void WayPoint::SetAnimationCurve() {
    // Slope 1 at both ends makes the curve a straight line; a slope of 0 makes the motion start or
    // finish at rest.
    float in0 = 1.0f, out1 = 1.0f;
    switch (_ease) {
        case animationEase::flat: break;
        case animationEase::easein: in0 = 0.0f; break;
        case animationEase::easeout: out1 = 0.0f; break;
        case animationEase::easeinout: in0 = out1 = 0.0f; break;
    }
    // The first key's two tangents take the first value, the second key's two the second.
    _curve.SetKeys({Engine::Keyframe(0.0f, 0.0f, in0, in0), Engine::Keyframe(1.0f, 1.0f, out1, out1)});
}

Engine::Vector3 WayPoint::GetPathDirection() const {
    if (!bezier) return {};
    // The clamp shortens the span at the ends: at p = 0 it runs from 0 to 0.05, on a looping path
    // too. The result is a chord whose length varies, not a unit vector.
    const float p = bezier->GetPathPercentageAtPoint(this);
    return bezier->GetPathPosition(std::clamp(p + 0.05f, 0.0f, 1.0f)) -
           bezier->GetPathPosition(std::clamp(p - 0.05f, 0.0f, 1.0f));
}

void WayPoint::SetRotationToCurve() {
    const Engine::Vector3 direction = GetPathDirection();
    // A zero direction defines no rotation, so the current one is kept.
    if (direction.sqrMagnitude() > 0.0f) transform()->SetRotation(Engine::Quaternion::LookRotation(direction));
}

void WayPoint::CheckPosition() {
    const Engine::Vector3 local = transform()->localPosition();
    // Only the local position counts: moving the whole path object, turning this point or editing
    // its handle triggers no rebuild here.
    if (local == storedPosition) return;
    if (bezier) bezier->RecalculateStoredValues();
    storedPosition = local;
}

void WayPoint::OnEnable() {
    // A path that is already assigned wins over the one found among the parents.
    if (!bezier) bezier = GetComponentInParent<WayBezier>(true);
    SetAnimationCurve();
}

void WayPoint::OnDestroy() {
    // Passes false because this object is already being destroyed and only has to leave the list.
    if (bezier) bezier->DeletePoint(this, false);
}

void WayPoint::Reflect(Engine::Reflector<WayPoint>& r) {
    using S = WayPoint;
    // The curve is not listed, since OnEnable derives it again from _ease.
    r.Field("controlPoint", &S::controlPoint).Field("bezier", &S::bezier).Field("_ease", &S::_ease);
    r.Field("mFov", &S::mFov).Field("delayMode", &S::delayMode).Field("delayTime", &S::delayTime);
    r.Field("directionLineLength", &S::directionLineLength).Field("_tilt", &S::_tilt);
    r.Field("useLongestRotation", &S::useLongestRotation);
}

}  // namespace QvTool
