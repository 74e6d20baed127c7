/*
 * Interpolates, wraps, rounds and damps scalars with small functions built on one another: the
 * angle functions wrap through Repeat, and both Repeat and Clamp01 rest on Clamp. No state is kept
 * here, so SmoothDamp's caller must hold the velocity and pass it back on every step. Repeat
 * divides by its length, which must not be zero.
 */
#include "Engine/Core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Mathf::Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
int Mathf::Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
    // Guards the division below. A reversed range still works: from 10 to 0, the value 7.5 gives
    // -2.5 / -10 = 0.25.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

bool Mathf::Approximately(float a, float b) {
    float scale = std::max(std::fabs(a), std::fabs(b));
    // The denormal term keeps the limit above zero, so that 0 and 0 pass the strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * scale, Epsilon * 8.0f);
}

float Mathf::Round(float value) {
    // Explicit rather than std::nearbyint, which follows the thread's rounding mode.
    float lower = std::floor(value);
    float fraction = value - lower;
    if (fraction > 0.5f) return lower + 1.0f;
    if (fraction < 0.5f) return lower;
    // An exact tie goes to the even neighbour: -2.5 has lower -3, which is odd, so the result is
    // -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::RoundToInt(float value) { return static_cast<int>(Round(value)); }
int Mathf::FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
int Mathf::CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

float Mathf::Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// Floor makes negative input wrap upwards: -30 with length 360 gives -30 + 360 = 330.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 10 to 350 this wraps to 340, which then becomes -20.
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Closed-form approximation of a critically damped spring (exp(-x) to third order).
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    // Capping the distance caps the speed; the spring then heads for goal, which may lie short of
    // target.
    float change = Clamp(current - target, -maxChange, maxChange);
    float goal = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // The two sides agree when the step has crossed the target, whichever side it came from.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

}  // namespace Engine
