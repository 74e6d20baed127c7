/*
 * Implements the longer operations of the vector, quaternion and matrix types on top of glm.
 * Degrees at the interface become radians just around the trigonometric calls. The clamped
 * interpolations limit their factor and hand over to the unclamped forms, which do the work. Much
 * of the code deals with inputs that have no direction, or are parallel or opposite, where the
 * general formula would divide by nearly zero.
 */
#include "Engine/Core/Math.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Mathf.h"

namespace Engine {
namespace {

// Below these the interpolation formulas divide by nearly zero; fall back to a straight blend.
constexpr float kParallelDot = 1.0f - 1e-6f;
// Between unit quaternions a dot of 0.9995 is about 1.8 degrees, which is about 3.6 degrees of
// actual rotation.
constexpr float kQuaternionNearDot = 0.9995f;

template <class V>
V NormalizeOrZero(const V& v) {
    float length = glm::length(v);
    return length > kNormalizeEpsilon ? v / length : V(0.0f);
}

// Takes the product of both squared lengths, so one square root serves for the two. For (1, 0) and
// (1, 1) that is 1 / sqrt(2) = 0.7071, giving 45 degrees.
float UnsignedAngle(float dot, float sqrProduct) {
    float denominator = std::sqrt(sqrProduct);
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos returns NaN; the clamp prevents that.
    return std::acos(Mathf::Clamp(dot / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

// Maps an angle into [0, 360): fmod keeps the sign, so -450 becomes -90 and then 270.
float WrapDegrees(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    // A tiny negative angle wraps to 360.0f after rounding.
    return degrees >= 360.0f ? 0.0f : degrees;
}

// The cross product with X vanishes when `unit` lies along X, so Y is tried then. The threshold
// assumes a unit-length input.
glm::vec3 AnyPerpendicular(const glm::vec3& unit) {
    glm::vec3 axis = glm::cross(unit, glm::vec3(1.0f, 0.0f, 0.0f));
    if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(unit, glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::normalize(axis);
}

// Puts `b` on the same hemisphere as `a`, so interpolation takes the shorter arc.
glm::quat SameHemisphere(const glm::quat& a, const glm::quat& b) { return glm::dot(a, b) < 0.0f ? -b : b; }

// The vector forms of MoveTowards and Angle share one body over the vector type.
template <class V>
V MoveTowardsImpl(const V& current, const V& target, float maxDistanceDelta) {
    V delta = target - current;
    float distance = delta.magnitude();
    // The zero test matters for a negative step, which passes the first test even at the target
    // and would then divide by zero.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDistanceDelta;
}

template <class V>
float AngleImpl(const V& from, const V& to) {
    return UnsignedAngle(V::Dot(from, to), from.sqrMagnitude() * to.sqrMagnitude());
}

}  // namespace

Vector2 Vector2::Normalize(const Vector2& v) { return NormalizeOrZero(glm::vec2(v)); }
Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

float Vector2::Angle(const Vector2& from, const Vector2& to) { return AngleImpl(from, to); }

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The sign is that of the 2D cross product: (1, 0) to (0, 1) gives 1, so +90. A zero product
    // counts as positive, so opposite vectors give +180.
    float sign = from.x * to.y - from.y * to.x < 0.0f ? -1.0f : 1.0f;
    return Angle(from, to) * sign;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    float sqr = v.sqrMagnitude();
    // Comparing squares avoids a square root for vectors already short enough, and a zero vector
    // returns here before the division. With a limit of 2, (3, 4) is divided by 5 and becomes
    // (1.2, 1.6).
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

Vector3 Vector3::Normalize(const Vector3& v) { return NormalizeOrZero(glm::vec3(v)); }
Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    float lengthA = a.magnitude();
    float lengthB = b.magnitude();
    // A vector of almost no length has no direction to turn, so the two are blended in a straight
    // line.
    if (lengthA < kNormalizeEpsilon || lengthB < kNormalizeEpsilon) return LerpUnclamped(a, b, t);
    glm::vec3 fromDir = a / lengthA;
    glm::vec3 toDir = b / lengthB;
    float dot = Mathf::Clamp(glm::dot(fromDir, toDir), -1.0f, 1.0f);
    glm::vec3 direction;
    if (dot > kParallelDot) {
        direction = glm::normalize(fromDir + (toDir - fromDir) * t);
    } else if (dot < -kParallelDot) {
        // Opposite directions define no single arc, and sin(theta) would be near zero. A half-turn
        // about a chosen perpendicular, scaled by t, gives a definite path.
        direction = glm::angleAxis(Mathf::PI * t, AnyPerpendicular(fromDir)) * fromDir;
    } else {
        float theta = std::acos(dot);
        // The weights keep the result at unit length: 90 degrees apart at t = 0.5, each is sin(45)
        // / sin(90) = 0.7071.
        direction = (fromDir * std::sin((1.0f - t) * theta) + toDir * std::sin(t * theta)) / std::sin(theta);
    }
    // Length is blended apart from direction, so lengths 2 and 4 give 3 half-way.
    return direction * (lengthA + (lengthB - lengthA) * t);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) { return AngleImpl(from, to); }

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float sign = Dot(axis, Cross(from, to)) < 0.0f ? -1.0f : 1.0f;
    return Angle(from, to) * sign;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqr = onNormal.sqrMagnitude();
    // Dividing by the squared length below means `onNormal` need not be normalised. A near-zero
    // normal yields zero, which makes ProjectOnPlane return its input unchanged.
    if (sqr < Mathf::Epsilon) return zero();
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sqr = v.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Quaternion::eulerAngles() const {
    // The formulas below hold only for a unit quaternion.
    glm::quat q = glm::normalize(glm::quat(*this));
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float x, y, z;
    // Near ±90 degrees of X, the Y and Z turns share one line and only their combination can be
    // recovered. The limit also keeps asin away from values that rounding has pushed beyond ±1.
    if (std::fabs(sinX) < 0.999999f) {
        x = std::asin(sinX);
        y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        x = std::copysign(Mathf::PI / 2.0f, sinX);
        y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        z = 0.0f;
    }
    return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg), WrapDegrees(z * Mathf::Rad2Deg)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // A quaternion product applies its rightmost factor first, so this order gives Z, then X, then
    // Y; reordering the factors changes the rotation.
    return glm::angleAxis(y * Mathf::Deg2Rad, glm::vec3(0.0f, 1.0f, 0.0f)) *
           glm::angleAxis(x * Mathf::Deg2Rad, glm::vec3(1.0f, 0.0f, 0.0f)) *
           glm::angleAxis(z * Mathf::Deg2Rad, glm::vec3(0.0f, 0.0f, 1.0f));
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    Vector3 unit = Vector3::Normalize(axis);
    if (unit == Vector3::zero()) return identity();
    return glm::angleAxis(angle * Mathf::Deg2Rad, glm::vec3(unit));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    Vector3 f = Vector3::Normalize(forward);
    if (f == Vector3::zero()) return identity();
    Vector3 right = Vector3::Cross(upwards, f);
    // The cross product is also zero when `upwards` is zero, so that case takes the shortest turn
    // too.
    if (right.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
    right = right.normalized();
    // Recomputed from two perpendicular unit vectors, so the three matrix columns are orthonormal
    // even when `upwards` is tilted or not unit length.
    Vector3 up = Vector3::Cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, up, f)));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 f = Vector3::Normalize(from);
    Vector3 t = Vector3::Normalize(to);
    if (f == Vector3::zero() || t == Vector3::zero()) return identity();
    float dot = Vector3::Dot(f, t);
    // Turns smaller than about 0.08 degrees are treated as none.
    if (dot > kParallelDot) return identity();
    // For opposite directions s would approach zero, so a half-turn about some perpendicular is
    // used.
    if (dot < -kParallelDot) return glm::angleAxis(Mathf::PI, AnyPerpendicular(f));
    glm::vec3 axis = glm::cross(glm::vec3(f), glm::vec3(t));
    // s is twice the cosine of half the angle, so s * 0.5 is the scalar part and axis / s has the
    // sine of the half angle as its length. At 90 degrees s is 1.414 and both come to 0.7071.
    float s = std::sqrt((1.0f + dot) * 2.0f);
    return glm::normalize(glm::quat(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    glm::quat from = a;
    glm::quat to = SameHemisphere(from, b);
    // After SameHemisphere the dot is not negative, so only the upper end needs limiting for acos.
    float dot = std::min(glm::dot(from, to), 1.0f);
    if (dot > kQuaternionNearDot) return glm::normalize(from + (to - from) * t);
    float theta = std::acos(dot);
    glm::quat result = (from * std::sin((1.0f - t) * theta) + to * std::sin(t * theta)) / std::sin(theta);
    return glm::normalize(result);
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    glm::quat from = a;
    glm::quat to = SameHemisphere(from, b);
    return glm::normalize(from + (to - from) * t);
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Angle gives exactly 0 for nearly equal rotations, so this both avoids a division by zero and
    // lands on `to`. Otherwise 90 degrees apart with a step of 30 gives a factor of 1/3.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q zero degrees apart, although == tells them apart. The dot
    // is the cosine of half the angle, hence the doubling: 0.7071 gives 45 * 2 = 90.
    float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    return dot > kQuaternionEqualityDot ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    glm::mat3 r = glm::mat3_cast(glm::quat(rotation));
    Matrix4x4 m;
    // Scaling whole columns of the rotation equals multiplying by the scale on its right, so scale
    // acts along the local axes before rotation.
    m[0] = glm::vec4(r[0] * scale.x, 0.0f);
    m[1] = glm::vec4(r[1] * scale.y, 0.0f);
    m[2] = glm::vec4(r[2] * scale.z, 0.0f);
    m[3] = glm::vec4(glm::vec3(position), 1.0f);
    return m;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    glm::vec4 v = glm::mat4(*this) * glm::vec4(glm::vec3(point), 1.0f);
    // With an affine matrix w is 1 and the division changes nothing; a projection needs it.
    return glm::vec3(v) / v.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
    return glm::vec3(glm::mat4(*this) * glm::vec4(glm::vec3(point), 1.0f));
}

// The upper-left 3x3 leaves out the fourth column, where TRS stores the translation.
Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const { return glm::mat3(glm::mat4(*this)) * glm::vec3(vector); }

}  // namespace Engine
