#include "QvTools/Curves/QvEasing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace QvTool::QvEasing {
namespace {

enum class Family { Quad, Expo, Cubic, Quart, Quint, Circ, Sine, Elastic, Bounce };
enum class Form { Out, In, InOut, OutIn };

constexpr float kPi = std::numbers::pi_v<float>;
// Evenly spaced segments per curve; enough for the elastic wobble to stay within a thousandth.
constexpr int kSegments = 128;
// Offset of the one-sided slope probes: small against a segment, large against float rounding.
constexpr float kProbe = 1e-4f;
constexpr int kRefinePasses = 8;
constexpr float kTolerance = 5e-4f;

/// Keys at `times` (sorted) with the formula's values and one-sided slopes.
Engine::AnimationCurve Sampled(QvCurveType type, const std::vector<float>& times);

float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float In(Family family, float t) {
    switch (family) {
    case Family::Quad: return t * t;
    case Family::Expo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Circ: return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Family::Sine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Family::Elastic:
        if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
    case Family::Bounce: return 1.0f - BounceOut(1.0f - t);
    }
    return t;
}

/// Every "out" form mirrors its "in" form.
float Out(Family family, float t) { return 1.0f - In(family, 1.0f - t); }

float Shaped(Family family, Form form, float t) {
    switch (form) {
    case Form::In: return In(family, t);
    case Form::Out: return Out(family, t);
    case Form::InOut: return t < 0.5f ? In(family, 2.0f * t) / 2.0f : 0.5f + Out(family, 2.0f * t - 1.0f) / 2.0f;
    case Form::OutIn: return t < 0.5f ? Out(family, 2.0f * t) / 2.0f : 0.5f + In(family, 2.0f * t - 1.0f) / 2.0f;
    }
    return t;
}

float Popup(float t) {
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.0f;
    const float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + c1 * u * u;
}

/// Where the "in" shape of a family has a corner or a jump, in 0..1.
std::vector<float> InKinks(Family family) {
    if (family == Family::Bounce) return {1.0f - 1.0f / 2.75f, 1.0f - 2.0f / 2.75f, 1.0f - 2.5f / 2.75f};
    return {};
}

std::vector<float> Kinks(Family family, Form form) {
    std::vector<float> in = InKinks(family);
    std::vector<float> out;
    for (float k : in) out.push_back(1.0f - k);
    std::vector<float> result;
    auto half = [&result](const std::vector<float>& kinks, float offset) {
        for (float k : kinks) result.push_back(offset + k / 2.0f);
    };
    switch (form) {
    case Form::In: return in;
    case Form::Out: return out;
    case Form::InOut: half(in, 0.0f), half(out, 0.5f); break;
    case Form::OutIn: half(out, 0.0f), half(in, 0.5f); break;
    }
    result.push_back(0.5f);
    return result;
}

}  // namespace

float Evaluate(QvCurveType type, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (type == QvCurveType::Linear) return t;
    if (type == QvCurveType::Popup) return Popup(t);
    const int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= 36) return t;
    return Shaped(static_cast<Family>(index / 4), static_cast<Form>(index % 4), t);
}

Engine::AnimationCurve BuildCurve(QvCurveType type) {
    std::vector<float> times;
    for (int i = 0; i <= kSegments; ++i) times.push_back(static_cast<float>(i) / kSegments);
    const int index = static_cast<int>(type) - 1;
    if (index >= 0 && index < 36) {
        for (float k : Kinks(static_cast<Family>(index / 4), static_cast<Form>(index % 4))) times.push_back(k);
    }
    // Steep ends (Circ) need denser keys: split each segment whose middle strays from the formula.
    for (int pass = 0; pass < kRefinePasses; ++pass) {
        std::sort(times.begin(), times.end());
        const Engine::AnimationCurve curve = Sampled(type, times);
        std::vector<float> added;
        for (std::size_t i = 0; i + 1 < times.size(); ++i) {
            // Segments near the probe offset are left alone: their slopes would overlap.
            if (times[i + 1] - times[i] < 8.0f * kProbe) continue;
            const float mid = (times[i] + times[i + 1]) / 2.0f;
            if (std::abs(curve.Evaluate(mid) - Evaluate(type, mid)) > kTolerance) added.push_back(mid);
        }
        if (added.empty()) break;
        times.insert(times.end(), added.begin(), added.end());
    }
    std::sort(times.begin(), times.end());
    Engine::AnimationCurve curve = Sampled(type, times);
    curve.SetExactForm(Formula(type));
    return curve;
}

namespace {

constexpr std::size_t kTypeCount = Engine::EnumTraits<QvCurveType>::entries.size();

// One function per type, the type a constant in it, so that a tween step pays for its own formula only.
template <std::size_t I>
[[gnu::flatten]] float TypedFormula(float t) {
    return Evaluate(static_cast<QvCurveType>(I), t);
}

template <std::size_t... I>
constexpr std::array<Engine::AnimationCurve::ExactForm, kTypeCount> MakeFormulas(std::index_sequence<I...>) {
    return {&TypedFormula<I>...};
}

constexpr auto kFormulas = MakeFormulas(std::make_index_sequence<kTypeCount>());

}  // namespace

Engine::AnimationCurve::ExactForm Formula(QvCurveType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kFormulas.size() ? kFormulas[index] : kFormulas[0];
}

namespace {

Engine::AnimationCurve Sampled(QvCurveType type, const std::vector<float>& times) {
    std::vector<Engine::Keyframe> keys;
    for (float t : times) {
        if (!keys.empty() && t - keys.back().time < 2.0f * kProbe) continue;
        // The probes sit a step away from the key, so a corner or a jump at the key itself (Expo's
        // start) does not leak into the slopes on either side.
        const float inSlope = t <= 0.0f ? 0.0f : (Evaluate(type, t - kProbe) - Evaluate(type, t - 2.0f * kProbe)) / kProbe;
        const float outSlope = t >= 1.0f ? 0.0f : (Evaluate(type, t + 2.0f * kProbe) - Evaluate(type, t + kProbe)) / kProbe;
        keys.emplace_back(t, Evaluate(type, t), inSlope, outSlope);
    }
    return Engine::AnimationCurve(std::move(keys));
}

}  // namespace

}  // namespace QvTool::QvEasing
