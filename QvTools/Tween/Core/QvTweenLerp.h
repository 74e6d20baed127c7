#pragma once
// The unclamped interpolation of each tweenable value kind: eased factors outside 0..1 (elastic,
// back-out curves) extrapolate. Rotations use the normalised linear form on the shorter arc.

#include "Engine/Core/Math.h"

namespace QvTool {

inline float QvTweenLerp(float a, float b, float f) { return a + (b - a) * f; }
inline Engine::Vector2 QvTweenLerp(const Engine::Vector2& a, const Engine::Vector2& b, float f) {
    return Engine::Vector2::LerpUnclamped(a, b, f);
}
inline Engine::Vector3 QvTweenLerp(const Engine::Vector3& a, const Engine::Vector3& b, float f) {
    return Engine::Vector3::LerpUnclamped(a, b, f);
}
inline Engine::Quaternion QvTweenLerp(const Engine::Quaternion& a, const Engine::Quaternion& b, float f) {
    return Engine::Quaternion::LerpUnclamped(a, b, f);
}

}  // namespace QvTool
