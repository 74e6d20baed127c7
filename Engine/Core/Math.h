#pragma once
// The engine's maths types, over glm, with the engine's equality rules and the usual game-engine
// helpers as statics of each type.
//
// Vectors compare equal when the squared length of their difference is below 9.9999994e-11;
// rotations compare equal when their four-component dot product is above 0.999999. That rule is
// signed: q and -q describe the same rotation but do not compare equal. glm's arithmetic works
// unchanged on these types; its results are glm types, so wrap them (Quaternion(a * b)) before
// comparing, or glm's exact == is chosen.
//
// Angles are in degrees. Euler angles apply Z first, then X, then Y (q = Y * X * Z), and read back
// in [0, 360). Interpolations named Lerp/Slerp clamp their factor to 0..1; the ...Unclamped forms
// extrapolate. Everything here is pure and may be called from any thread.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

inline constexpr float kVectorEqualitySqr = 9.9999994e-11f;
inline constexpr float kQuaternionEqualityDot = 0.999999f;
/// Below this length a vector has no direction: Normalize gives zero, Angle gives 0.
inline constexpr float kNormalizeEpsilon = 1e-5f;

namespace MathDetail {
/// Compound assignment for the vector types: glm's own operator templates take a derived vector as
/// their scalar argument and fail to compile, so these exact matches are picked instead.
template <class V, class G>
struct CompoundOps {
    friend V& operator+=(V& a, const V& b) { return a = V(G(a) + G(b)); }
    friend V& operator-=(V& a, const V& b) { return a = V(G(a) - G(b)); }
    friend V& operator*=(V& a, const V& b) { return a = V(G(a) * G(b)); }
    friend V& operator*=(V& a, float s) { return a = V(G(a) * s); }
    friend V& operator/=(V& a, float s) { return a = V(G(a) / s); }
};
}  // namespace MathDetail

struct Vector2 : glm::vec2, MathDetail::CompoundOps<Vector2, glm::vec2> {
    using glm::vec2::vec2;
    Vector2() : glm::vec2(0.0f) {}
    Vector2(const glm::vec2& v) : glm::vec2(v) {}
    bool operator==(const Vector2& o) const {
        glm::vec2 d = *this - o;
        return glm::dot(d, d) < kVectorEqualitySqr;
    }

    float magnitude() const { return glm::length(glm::vec2(*this)); }
    float sqrMagnitude() const { return glm::dot(glm::vec2(*this), glm::vec2(*this)); }
    Vector2 normalized() const { return Normalize(*this); }

    static Vector2 zero() { return {0.0f, 0.0f}; }
    static Vector2 one() { return {1.0f, 1.0f}; }
    static Vector2 up() { return {0.0f, 1.0f}; }
    static Vector2 down() { return {0.0f, -1.0f}; }
    static Vector2 left() { return {-1.0f, 0.0f}; }
    static Vector2 right() { return {1.0f, 0.0f}; }

    static float Dot(const Vector2& a, const Vector2& b) { return glm::dot(glm::vec2(a), glm::vec2(b)); }
    static float Distance(const Vector2& a, const Vector2& b) { return Vector2(a - b).magnitude(); }
    /// Zero for a vector shorter than kNormalizeEpsilon.
    static Vector2 Normalize(const Vector2& v);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
    /// Moves `current` toward `target` by at most `maxDistanceDelta`, never past it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    /// Unsigned angle in degrees, 0..180; 0 when either vector has no direction.
    static float Angle(const Vector2& from, const Vector2& to);
    /// Angle in degrees, positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    static Vector2 Min(const Vector2& a, const Vector2& b) { return glm::min(glm::vec2(a), glm::vec2(b)); }
    static Vector2 Max(const Vector2& a, const Vector2& b) { return glm::max(glm::vec2(a), glm::vec2(b)); }
};

struct Vector3 : glm::vec3, MathDetail::CompoundOps<Vector3, glm::vec3> {
    using glm::vec3::vec3;
    Vector3() : glm::vec3(0.0f) {}
    Vector3(const glm::vec3& v) : glm::vec3(v) {}
    Vector3(const Vector2& v) : glm::vec3(v.x, v.y, 0.0f) {}
    bool operator==(const Vector3& o) const {
        glm::vec3 d = *this - o;
        return glm::dot(d, d) < kVectorEqualitySqr;
    }

    float magnitude() const { return glm::length(glm::vec3(*this)); }
    float sqrMagnitude() const { return glm::dot(glm::vec3(*this), glm::vec3(*this)); }
    Vector3 normalized() const { return Normalize(*this); }

    static Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }

    static float Dot(const Vector3& a, const Vector3& b) { return glm::dot(glm::vec3(a), glm::vec3(b)); }
    static Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(glm::vec3(a), glm::vec3(b)); }
    static float Distance(const Vector3& a, const Vector3& b) { return Vector3(a - b).magnitude(); }
    /// Zero for a vector shorter than kNormalizeEpsilon.
    static Vector3 Normalize(const Vector3& v);
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    /// Turns the direction of `a` toward `b` on the great arc and interpolates the length linearly;
    /// `t` clamped to 0..1. Opposite directions turn about an axis perpendicular to `a`.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    /// Moves `current` toward `target` by at most `maxDistanceDelta`, never past it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    /// Unsigned angle in degrees, 0..180; 0 when either vector has no direction.
    static float Angle(const Vector3& from, const Vector3& to);
    /// Angle in degrees, its sign taken from which side of `axis` the turn goes.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector3 Min(const Vector3& a, const Vector3& b) { return glm::min(glm::vec3(a), glm::vec3(b)); }
    static Vector3 Max(const Vector3& a, const Vector3& b) { return glm::max(glm::vec3(a), glm::vec3(b)); }
};

struct Vector4 : glm::vec4, MathDetail::CompoundOps<Vector4, glm::vec4> {
    using glm::vec4::vec4;
    Vector4() : glm::vec4(0.0f) {}
    Vector4(const glm::vec4& v) : glm::vec4(v) {}
    bool operator==(const Vector4& o) const {
        glm::vec4 d = *this - o;
        return glm::dot(d, d) < kVectorEqualitySqr;
    }

    float magnitude() const { return glm::length(glm::vec4(*this)); }
    float sqrMagnitude() const { return glm::dot(glm::vec4(*this), glm::vec4(*this)); }

    static Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static float Dot(const Vector4& a, const Vector4& b) { return glm::dot(glm::vec4(a), glm::vec4(b)); }
    static float Distance(const Vector4& a, const Vector4& b) { return Vector4(a - b).magnitude(); }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }
};

/// A rotation. Default-constructed it is the identity (glm's own default is not).
struct Quaternion : glm::quat {
    using glm::quat::quat;
    Quaternion() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f) {}
    Quaternion(const glm::quat& q) : glm::quat(q) {}
    bool operator==(const Quaternion& o) const { return glm::dot(glm::quat(*this), glm::quat(o)) > kQuaternionEqualityDot; }
    static Quaternion identity() { return {}; }

    /// The Euler angles of this rotation in degrees, each in [0, 360). X comes back in [0, 90] or
    /// [270, 360); at X = ±90 (gimbal lock) the whole turn about the vertical is given to Y, Z is 0.
    Vector3 eulerAngles() const;
    Quaternion normalized() const { return glm::normalize(glm::quat(*this)); }

    /// Degrees, Z first, then X, then Y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    /// `angle` degrees about `axis`; the identity for a zero axis.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    /// The rotation that turns +Z to `forward` with +Y as near `upwards` as possible. The identity
    /// for a zero `forward`; when `forward` is parallel to `upwards` the shortest turn from +Z.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    /// The shortest rotation taking direction `from` to direction `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    /// Spherical interpolation on the shorter arc, `t` clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Component-wise interpolation on the shorter arc, normalised; `t` clamped to 0..1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    /// As Lerp, normalised but with `t` not clamped.
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Turns `from` toward `to` by at most `maxDegreesDelta`, never past it.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    static Quaternion Inverse(const Quaternion& q) { return glm::inverse(glm::quat(q)); }
    static float Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(glm::quat(a), glm::quat(b)); }
    /// The angle in degrees between two rotations, 0 when they are equal by the engine's rule.
    static float Angle(const Quaternion& a, const Quaternion& b);
};

/// A 4x4 matrix acting on column vectors (glm's layout: m[column][row]). Default-constructed it is
/// the identity.
struct Matrix4x4 : glm::mat4 {
    using glm::mat4::mat4;
    Matrix4x4() : glm::mat4(1.0f) {}
    Matrix4x4(const glm::mat4& m) : glm::mat4(m) {}

    static Matrix4x4 identity() { return {}; }
    /// Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    Matrix4x4 inverse() const { return glm::inverse(glm::mat4(*this)); }
    /// Transforms a point, dividing by w (for projections).
    Vector3 MultiplyPoint(const Vector3& point) const;
    /// Transforms a point by the affine part only (faster; right for TRS matrices).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    /// Transforms a direction: rotation and scale, no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;
};

/// A half-line from `origin` along `direction` (normalised on construction).
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(direction.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
