#pragma once
// AnimationCurve: a value over time, as keys joined by cubic Hermite segments.
//
// Between key i and key i+1 the curve runs from key i's value with its outTangent to key i+1's value
// with its inTangent (tangents are value per second). A segment with an infinite tangent at either
// end is a step: it holds key i's value until key i+1. Weights (inWeight/outWeight, a fraction of the
// segment's duration, 1/3 when unweighted) take part only where weightedMode says so; a weighted
// segment is evaluated as the equivalent cubic Bezier, solved for time.
//
// Outside the keys, preWrapMode (before the first) and postWrapMode (after the last) decide:
// Clamp holds the end value, Loop repeats the keyed span, PingPong repeats it mirrored.
// A curve without keys evaluates to 0; one key gives its value everywhere.
//
// Keys are kept sorted by time, at most one key per time. A plain value type; not thread-bound.
// Copies share their keys until one of them changes its own (so a curve handed to many tweens is
// held once), and may carry the exact form the keys were sampled from (SetExactForm).
//
// JSON form (FieldTraits below, also used by clip files): {"keys": [...], "preWrapMode": "Clamp",
// "postWrapMode": "Loop"}, or the key array alone. A key is [time, value], [time, value, inTangent,
// outTangent], [time, value, inTangent, outTangent, inWeight, outWeight] (weighted both ways), or an
// object with the Keyframe field names; in the array forms a tangent may be "inf" or "-inf" (a step). Keys out of order are sorted; a repeated time keeps the first.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/FieldTraits.h"

namespace Engine {

template <class T>
class Reflector;

enum class WeightedMode { None, In, Out, Both };
enum class WrapMode { Clamp, Loop, PingPong };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;
    WeightedMode weightedMode = WeightedMode::None;

    Keyframe() = default;
    Keyframe(float time, float value, float inTangent = 0.0f, float outTangent = 0.0f)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    /// Fields "time", "value", "inTangent", "outTangent", "inWeight", "outWeight", "weightedMode".
    static void Reflect(Reflector<Keyframe>& r);
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Sorts the keys; of keys with the same time the first stays.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    float Evaluate(float time) const;
    /// The same, starting the key search at `segment` (the index of a segment's first key, any
    /// value allowed) and leaving there the segment it used: a caller stepping through the curve
    /// keeps it between calls and skips the search. The result never depends on it.
    float Evaluate(float time, int& segment) const;
    /// Evaluate(time, segment), except strictly inside the keyed span of a curve with an exact
    /// form (see SetExactForm), where it is the form itself: what a tween steps with.
    float EvaluateExact(float time, int& segment) const {
        // Inside the keyed span the form needs neither the keys nor a search.
        if (m_exactForm && time > m_exactStart && time < m_exactEnd) return m_exactForm(time);
        return Evaluate(time, segment);
    }

    /// Inserts the key in time order and returns its index; -1 (and no change) when a key already
    /// has that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value);
    /// Replaces the key at `index` with `key` (which may change its time) and returns its new index.
    /// -1 and no change when another key has that time; -1 and an error line for a bad index.
    int MoveKey(int index, const Keyframe& key);
    /// Removes the key at `index`; an error line and no change for a bad index.
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return m_keys ? *m_keys : NoKeys(); }
    /// Replaces every key (sorted as by the constructor).
    void SetKeys(std::vector<Keyframe> keys);
    /// The number of keys.
    int length() const { return m_keys ? static_cast<int>(m_keys->size()) : 0; }
    /// The time of the last key; 0 without keys.
    float lastKeyTime() const { return length() == 0 ? 0.0f : m_keys->back().time; }

    /// The exact form of a curve whose keys were sampled from a formula: a function of the time.
    /// Evaluate keeps to the keys (so a curve and its JSON form agree); EvaluateExact calls the
    /// form strictly between the first and the last key, where the keys only approximate it.
    using ExactForm = float (*)(float time);
    /// Any change of the keys drops the form; nullptr drops it too. Copies keep it.
    void SetExactForm(ExactForm form);
    ExactForm exactForm() const { return m_exactForm; }

    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// An S curve between the two points: flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// `value` from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// Reads the JSON form above; false with an error text (a relative JSON path and why) on a bad one,
    /// leaving the curve unchanged.
    static bool FromJson(AnimationCurve& curve, const nlohmann::json& in, std::string& error);
    static void ToJson(const AnimationCurve& curve, nlohmann::json& out);

private:
    static const std::vector<Keyframe>& NoKeys();
    float EvaluateSegment(const Keyframe& a, const Keyframe& b, float time) const;
    /// Brings a time outside the keyed span back inside it by the wrap mode of that side.
    float Wrap(float time) const;
    /// Installs a new key list (none when empty) and drops the exact form.
    void Assign(std::vector<Keyframe> keys);

    // Shared between copies and never changed in place: a change installs a new list.
    std::shared_ptr<const std::vector<Keyframe>> m_keys;
    ExactForm m_exactForm = nullptr;
    /// The keyed span the exact form serves (empty without two keys).
    float m_exactStart = 0.0f;
    float m_exactEnd = 0.0f;
};

template <>
struct FieldTraits<AnimationCurve> {
    static void Copy(AnimationCurve& dst, const AnimationCurve& src, const RefRemap&) { dst = src; }
    static void ToJson(const AnimationCurve& value, nlohmann::json& out) { AnimationCurve::ToJson(value, out); }
    static bool FromJson(AnimationCurve& value, const nlohmann::json& in, std::string& error) {
        return AnimationCurve::FromJson(value, in, error);
    }
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::WeightedMode, None, In, Out, Both)
ENGINE_ENUM_NAMES(Engine::WrapMode, Clamp, Loop, PingPong)
