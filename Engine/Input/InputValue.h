#pragma once
// A control or action value of one to four components: a button or axis (1), a 2-D vector (2),
// a 3-D vector (3) or a rotation (4, x y z w). Reads of another shape convert as documented.

#include "Engine/Core/Math.h"

namespace Engine {

struct InputValue {
    Vector4 value{0.0f, 0.0f, 0.0f, 0.0f};
    int size = 1;

    InputValue() = default;
    InputValue(float x) : value(x, 0.0f, 0.0f, 0.0f), size(1) {}
    InputValue(Vector2 v) : value(v.x, v.y, 0.0f, 0.0f), size(2) {}
    InputValue(Vector3 v) : value(v.x, v.y, v.z, 0.0f), size(3) {}
    InputValue(Quaternion q) : value(q.x, q.y, q.z, q.w), size(4) {}

    /// How far the value is from rest: |x| for one component, the length otherwise (for a
    /// rotation, the length of x y z, so the identity is at rest).
    float magnitude() const;
    /// x for one component, the magnitude otherwise.
    float AsFloat() const;
    Vector2 AsVector2() const { return {value.x, value.y}; }
    Vector3 AsVector3() const { return {value.x, value.y, value.z}; }
    /// The stored rotation; the identity when the value is not a rotation.
    Quaternion AsQuaternion() const;

    /// Same shape and each component equal within the engine's vector tolerance.
    bool operator==(const InputValue& other) const;
};

}  // namespace Engine
