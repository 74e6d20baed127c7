#pragma once
// Scalar maths helpers with the usual game-engine meanings. Pure; callable from any thread.
//
// Rounding is half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), whatever the floating-point rounding
// mode of the thread. Angles are in degrees.

#include <limits>

namespace Engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
/// The smallest positive float (a denormal), as the engine's Epsilon has always been.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);

/// `a` + (`b` - `a`) * `t`, `t` clamped to 0..1.
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
/// Where `value` lies between `a` and `b`, clamped to 0..1; 0 when `a` equals `b`.
float InverseLerp(float a, float b, float value);
/// Interpolates angles the short way round (350 to 10 passes through 0).
float LerpAngle(float a, float b, float t);

/// True when `a` and `b` differ by less than a millionth of the larger magnitude (or by a few
/// denormals near zero).
bool Approximately(float a, float b);

/// Half to even.
float Round(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// 1 for zero and positive values, -1 for negative ones.
float Sign(float value);

/// `t` wrapped into [0, `length`).
float Repeat(float t, float length);
/// `t` bounced back and forth between 0 and `length`.
float PingPong(float t, float length);
/// The shortest signed difference from angle `current` to angle `target`, in (-180, 180].
float DeltaAngle(float current, float target);

/// Moves `current` toward `target` by at most `maxDelta`, never past it.
float MoveTowards(float current, float target, float maxDelta);
/// Hermite interpolation 3t² - 2t³ between `from` and `to`, `t` clamped to 0..1.
float SmoothStep(float from, float to, float t);
/// A critically damped spring toward `target` reached in about `smoothTime` seconds; `velocity`
/// carries the spring's state between calls. Never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace Engine::Mathf
