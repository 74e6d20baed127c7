/*
 * Interpolates over, draws from and prints a pair of floats, taking the ends as they stand; the
 * text goes through one helper that picks between fixed and shortest digits.
 */
#include "QvTools/Common/DataStructure/RangeFloat.h"

#include <charconv>

#include "Engine/Core/Mathf.h"
#include "Engine/Core/Random.h"
#include "QvTools/Tools/Extension/QvExtensionText.h"

namespace QvTool {

namespace {
std::string NumberText(float value, int decimals) {
    if (decimals < 0) return QvExtension::detail::NumberText(value);
    // The largest float has 39 digits before the point; a precision that does not fit falls back
    // to the shortest text.
    char buffer[64];
    // to_chars reports a lack of room through its error code and writes no terminator, so the
    // string is built from the end pointer.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) return QvExtension::detail::NumberText(value);
    return std::string(buffer, end);
}
}  // namespace

float RangeFloat::GetValue() const { return Engine::Random::Range(min, max); }

float RangeFloat::Lerp(float t) const { return min + Engine::Mathf::Clamp01(t) * (max - min); }

float RangeFloat::LerpUnclamped(float t) const { return min + (max - min) * t; }

// For {2, 10}, t = 0.25 gives 10 + 0.25 x (2 - 10) = 8, and a t above 1 stays at 2.
float RangeFloat::LerpReverse(float t) const { return max + Engine::Mathf::Clamp01(t) * (min - max); }

std::string RangeFloat::GetInfo(int decimals) const {
    return "(" + NumberText(min, decimals) + "," + NumberText(max, decimals) + ")";
}

void RangeFloat::Reflect(Engine::Reflector<RangeFloat>& r) {
    r.Field("min", &RangeFloat::min).Field("max", &RangeFloat::max);
}

}  // namespace QvTool
