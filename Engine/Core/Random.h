#pragma once
// The engine-wide random generator: xorshift128, seeded by InitState.
//
// The same seed gives the same sequence on every run and every build (no standard-library
// distributions, whose results differ between library versions). Until InitState is called the
// generator starts from the state of seed 0; the application seeds it at start-up (from --seed for
// a repeatable run). Main thread only: the generator is not locked.

#include <cstdint>

#include "Engine/Core/Math.h"

namespace Engine {

/// The generator's whole state; saving it and assigning it back later repeats the sequence.
struct RandomState {
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;
    std::uint32_t s2 = 0;
    std::uint32_t s3 = 0;
    bool operator==(const RandomState&) const = default;

    /// The state InitState(seed) sets. Never all zero, which xorshift cannot leave.
    static constexpr RandomState FromSeed(std::uint32_t seed) {
        RandomState s;
        s.s0 = seed;
        s.s1 = s.s0 * 1812433253u + 1u;
        s.s2 = s.s1 * 1812433253u + 1u;
        s.s3 = s.s2 * 1812433253u + 1u;
        return s;
    }
};

struct Random {
    static inline RandomState state = RandomState::FromSeed(0);

    static void InitState(std::uint32_t seed) { state = RandomState::FromSeed(seed); }

    /// A whole number in [min, max): the upper bound is excluded. An empty or inverted range
    /// (max <= min) gives `min` and draws nothing.
    static int Range(int min, int max);
    /// A number in [min, max], both ends included (either order).
    static float Range(float min, float max);
    /// A number in [0, 1], both ends included.
    static float value();

    /// A uniformly distributed point inside or on the circle of radius 1.
    static Vector2 insideUnitCircle();
    /// A uniformly distributed point inside or on the sphere of radius 1.
    static Vector3 insideUnitSphere();
    /// A uniformly distributed point on the sphere of radius 1.
    static Vector3 onUnitSphere();
    /// A uniformly distributed rotation.
    static Quaternion rotation();

    /// The next raw 32 bits of the sequence.
    static std::uint32_t NextUInt();
};

}  // namespace Engine
