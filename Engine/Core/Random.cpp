/*
 * Turns one shared xorshift state into integers, floats, points and rotations. Everything draws
 * through NextUInt, so the number and order of draws in each method are part of the repeatable
 * sequence; changing either alters all later results for a given seed.
 */
#include "Engine/Core/Random.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Mathf.h"

namespace Engine {

std::uint32_t Random::NextUInt() {
    std::uint32_t t = state.s0 ^ (state.s0 << 11);
    state.s0 = state.s1;
    state.s1 = state.s2;
    state.s2 = state.s3;
    state.s3 = state.s3 ^ (state.s3 >> 19) ^ t ^ (t >> 8);
    return state.s3;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Multiply-shift instead of modulo: no division, and the full int span cannot overflow.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // The top 32 bits of the product lie in 0..span-1. For the range -2 to 3, span is 5 and a draw
    // of 0x80000000 gives offset 2, so the result is 0.
    std::uint64_t offset = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

float Random::Range(float min, float max) { return Mathf::LerpUnclamped(min, max, value()); }

float Random::value() {
    // 23 bits convert to float exactly, so a draw with all of them set divides to exactly 1.
    constexpr std::uint32_t kMantissa = 0x7FFFFFu;
    return static_cast<float>(NextUInt() & kMantissa) / static_cast<float>(kMantissa);
}

Vector2 Random::insideUnitCircle() {
    // Polar form with a square-rooted radius: uniform over the disc, always two draws.
    float angle = value() * 2.0f * Mathf::PI;
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float angle = value() * 2.0f * Mathf::PI;
    // Uniform z gives equal areas on the sphere; max keeps rounding from passing a negative number
    // to sqrt.
    float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    Vector3 direction = onUnitSphere();
    // Volume grows with the cube of the radius, so a draw of 0.125 must map to radius 0.5.
    return direction * std::cbrt(value());
}

Quaternion Random::rotation() {
    // Three uniform numbers mapped to a uniform unit quaternion.
    float u1 = value();
    float u2 = value() * 2.0f * Mathf::PI;
    float u3 = value() * 2.0f * Mathf::PI;
    float a = std::sqrt(1.0f - u1);
    float b = std::sqrt(u1);
    return glm::normalize(glm::quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

}  // namespace Engine
