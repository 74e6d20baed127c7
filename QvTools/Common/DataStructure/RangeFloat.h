#pragma once
// RangeFloat: a float range {min, max} set in the editor for random durations, sizes and speeds.
//
// No ordering is enforced: min may exceed max, and every operation then works on the range as
// written (Length is negative, GetValue still draws between the two). Value type; GetValue uses the
// shared generator (main thread only), everything else is pure.

#include <string>

#include "Engine/Core/Reflector.h"

namespace QvTool {

struct RangeFloat {
    float min = 0.0f;
    float max = 1.0f;

    /// The range (0, 1).
    RangeFloat() = default;
    RangeFloat(float l, float r) : min(l), max(r) {}

    /// The range (0, 1).
    static RangeFloat Default() { return {}; }

    /// max - min.
    float Length() const { return max - min; }
    /// A uniform random value between min and max, both ends possible.
    float GetValue() const;
    /// min + clamp01(t) x (max - min).
    float Lerp(float t) const;
    /// min + (max - min) x t.
    float LerpUnclamped(float t) const;
    /// max + clamp01(t) x (min - max): from max at 0 to min at 1.
    float LerpReverse(float t) const;
    /// min < value < max; both ends excluded.
    bool IsInRange(float value) const { return min < value && value < max; }
    /// "(" + min + "," + max + ")", each with `decimals` digits after the point (rounded), or in
    /// the shortest text that reads back exactly when `decimals` is negative. Culture-invariant.
    std::string GetInfo(int decimals = -1) const;

    bool operator==(const RangeFloat&) const = default;

    /// Fields "min", "max".
    static void Reflect(Engine::Reflector<RangeFloat>& r);
};

}  // namespace QvTool
