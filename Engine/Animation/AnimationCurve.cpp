/*
 * Builds, edits, evaluates and serialises keyed curves. An edit copies the key list, changes the
 * copy and passes it to Assign, which installs it as a new shared list, so other copies of the
 * curve keep their old keys. Evaluation folds a time outside the keys back into the span, finds
 * the segment and interpolates there. It counts on sorted keys with distinct times, which
 * SortedUnique sets up and AddKey preserves. JSON is read into a separate curve that replaces the
 * caller's only once everything has parsed.
 */
#include "Engine/Animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Reflector.h"

namespace Engine {

namespace {

constexpr float kDefaultWeight = 1.0f / 3.0f;

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// fmod keeps the sign of x, so a negative remainder is lifted by m: PositiveMod(-0.5, 2) gives
// -0.5 + 2 = 1.5. m must be above 0.
float PositiveMod(float x, float m) {
    const float r = std::fmod(x, m);
    return r < 0.0f ? r + m : r;
}

bool HasOut(WeightedMode mode) { return mode == WeightedMode::Out || mode == WeightedMode::Both; }
bool HasIn(WeightedMode mode) { return mode == WeightedMode::In || mode == WeightedMode::Both; }

float Bezier(float p0, float p1, float p2, float p3, float u) {
    const float v = 1.0f - u;
    return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

// The sort has to be stable: unique keeps the first of equal neighbours, and that must be the one
// the caller listed first.
std::vector<Keyframe> SortedUnique(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    keys.erase(std::unique(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    return keys;
}

// Accepts a name or the enumerator's number, 0 (Clamp) to 2 (PingPong); mode is written only on
// success.
bool ReadWrapMode(const nlohmann::json& in, WrapMode& mode, std::string& error) {
    if (in.is_string()) {
        if (auto found = EnumFromName<WrapMode>(in.get<std::string>())) return mode = *found, true;
        return error = "unknown wrap mode '" + in.get<std::string>() + "'", false;
    }
    if (in.is_number_integer() && in.get<int>() >= 0 && in.get<int>() <= static_cast<int>(WrapMode::PingPong))
        return mode = static_cast<WrapMode>(in.get<int>()), true;
    return error = FieldJson::Expected("Clamp, Loop or PingPong", in), false;
}

bool ReadKey(const nlohmann::json& in, Keyframe& key, std::string& error) {
    if (in.is_object()) return FieldTraits<Keyframe>::FromJson(key, in, error);
    const bool sized = in.is_array() && (in.size() == 2 || in.size() == 4 || in.size() == 6);
    if (!sized) return error = FieldJson::Expected("[time, value], [time, value, in, out] or a key object", in), false;
    // The slots are time, value, in and out tangent, in and out weight. What a short form omits
    // keeps its default, so [1, 5] gets flat tangents and weights of a third.
    float v[6] = {0, 0, 0, 0, kDefaultWeight, kDefaultWeight};
    for (std::size_t i = 0; i < in.size(); ++i) {
        // JSON has no infinity, and a step tangent needs one.
        const bool tangent = i == 2 || i == 3;
        if (tangent && in[i].is_string() && (in[i] == "inf" || in[i] == "-inf")) {
            v[i] = (in[i] == "inf" ? 1.0f : -1.0f) * std::numeric_limits<float>::infinity();
            continue;
        }
        if (!in[i].is_number()) return error = FieldJson::Nested("[" + std::to_string(i) + "]", FieldJson::Expected("a number", in[i])), false;
        v[i] = in[i].get<float>();
    }
    key = Keyframe(v[0], v[1], v[2], v[3]);
    key.inWeight = v[4];
    key.outWeight = v[5];
    // Only the six-number form turns weighting on; without the mode EvaluateSegment would ignore
    // the weights.
    if (in.size() == 6) key.weightedMode = WeightedMode::Both;
    return true;
}

}  // namespace

void Keyframe::Reflect(Reflector<Keyframe>& r) {
    r.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent)
        .Field("inWeight", &Keyframe::inWeight)
        .Field("outWeight", &Keyframe::outWeight)
        .Field("weightedMode", &Keyframe::weightedMode);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { Assign(SortedUnique(std::move(keys))); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) { Assign(SortedUnique(std::move(keys))); }

void AnimationCurve::Assign(std::vector<Keyframe> keys) {
    // The form belongs to the old keys, so it is dropped with them. Passing nullptr also zeroes
    // the cached span without reading m_keys.
    SetExactForm(nullptr);
    // An empty list is stored as a null pointer, so a non-null m_keys holds at least one key and
    // front() and back() are valid on it.
    if (keys.empty()) m_keys.reset();
    else m_keys = std::make_shared<const std::vector<Keyframe>>(std::move(keys));
}

const std::vector<Keyframe>& AnimationCurve::NoKeys() {
    static const std::vector<Keyframe> none;
    return none;
}

float AnimationCurve::Evaluate(float time) const {
    int segment = 0;
    return Evaluate(time, segment);
}

// Caches the span so that EvaluateExact need not touch the keys. With fewer than two keys both
// bounds are 0, and since no time is both above and below 0, the form is then not called.
void AnimationCurve::SetExactForm(ExactForm form) {
    m_exactForm = form;
    const bool span = form && length() >= 2;
    m_exactStart = span ? m_keys->front().time : 0.0f;
    m_exactEnd = span ? m_keys->back().time : 0.0f;
}

float AnimationCurve::Evaluate(float time, int& segment) const {
    // The returns before the search, here and for a clamped time, leave the caller's segment as it
    // was.
    if (!m_keys) return 0.0f;
    const std::vector<Keyframe>& keys = *m_keys;
    if (keys.size() == 1) return keys.front().value;
    const Keyframe& first = keys.front();
    const Keyframe& last = keys.back();
    if (time < first.time) {
        if (preWrapMode == WrapMode::Clamp) return first.value;
        time = Wrap(time);
    } else if (time > last.time) {
        if (postWrapMode == WrapMode::Clamp) return last.value;
        time = Wrap(time);
    }
    // The segment [keys[i], keys[i + 1]) holding the time: the remembered one or its successor,
    // which is where a curve stepped forwards goes next; else a binary search.
    const auto holds = [&keys, time](std::size_t i) { return keys[i].time <= time && time < keys[i + 1].time; };
    const std::size_t segments = keys.size() - 1;
    std::size_t i = static_cast<std::size_t>(segment);
    // The range tests come before holds, which reads keys[i + 1]; any remembered value is
    // therefore allowed, even one from a longer key list.
    if (segment < 0 || i >= segments || !holds(i)) {
        if (segment >= 0 && i + 1 < segments && holds(i + 1)) {
            ++i;
        } else {
            // Finds the first key later than the time; the segment starts one key before it. With
            // keys at 0, 1 and 3 and time 2 that is key 2, so i becomes 1.
            auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
            // The time of the last key itself lies in no half-open segment and ends up here.
            if (after == keys.end()) return last.value;
            if (after == keys.begin()) return first.value;
            i = static_cast<std::size_t>(after - keys.begin()) - 1;
        }
    }
    segment = static_cast<int>(i);
    return EvaluateSegment(keys[i], keys[i + 1], time);
}

// With keys from 1 to 3 the span is 2. Time 4.5 is 3.5 past the start: Loop leaves 1.5 and returns
// 2.5; PingPong works modulo 4, mirrors 3.5 to 0.5 and returns 1.5.
float AnimationCurve::Wrap(float time) const {
    const std::vector<Keyframe>& keys = *m_keys;
    const float start = keys.front().time;
    const float span = keys.back().time - start;
    if (span <= 0.0f) return start;
    const WrapMode mode = time < start ? preWrapMode : postWrapMode;
    if (mode == WrapMode::Loop) return start + PositiveMod(time - start, span);
    float u = PositiveMod(time - start, 2.0f * span);
    if (u > span) u = 2.0f * span - u;
    return start + u;
}

float AnimationCurve::EvaluateSegment(const Keyframe& a, const Keyframe& b, float time) const {
    const float dt = b.time - a.time;
    // Must come before the arithmetic: an infinite tangent would turn the result into infinity or,
    // multiplied by 0 at the segment's start, NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / dt;
    const float w0 = HasOut(a.weightedMode) ? std::clamp(a.outWeight, 0.0f, 1.0f) : kDefaultWeight;
    const float w1 = HasIn(b.weightedMode) ? std::clamp(b.inWeight, 0.0f, 1.0f) : kDefaultWeight;
    // With both weights at a third the Bezier's time component is u itself, so nothing has to be
    // solved and the Hermite form gives the same curve. A weighted key that kept the default
    // weight also takes this path.
    if (w0 == kDefaultWeight && w1 == kDefaultWeight) {
        // Tangents are per second while s runs from 0 to 1, hence the scaling by duration: slope 2
        // over half a second becomes 1.
        const float m0 = a.outTangent * dt;
        const float m1 = b.inTangent * dt;
        const float s2 = s * s;
        const float s3 = s2 * s;
        return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * m1;
    }
    // Weighted: the Bezier with control points a third (or the weight) of the way along the tangents.
    // Its time component rises monotonically for weights in 0..1, so bisection finds the parameter.
    float lo = 0.0f, hi = 1.0f;
    // Each round halves the range that holds the parameter; after 40 it is narrower than floats
    // near 1 can resolve, and the fixed count bounds the cost.
    for (int i = 0; i < 40; ++i) {
        const float mid = 0.5f * (lo + hi);
        if (Bezier(0.0f, w0, 1.0f - w1, 1.0f, mid) < s) lo = mid;
        else hi = mid;
    }
    const float u = 0.5f * (lo + hi);
    return Bezier(a.value, a.value + w0 * dt * a.outTangent, b.value - w1 * dt * b.inTangent, b.value, u);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    std::vector<Keyframe> changed = keys();
    auto at = std::lower_bound(changed.begin(), changed.end(), key, ByTime);
    // lower_bound gives the first key that is not earlier, so a key with the same time can only be
    // at this position.
    if (at != changed.end() && at->time == key.time) return -1;
    // The index is taken before the insert, which may invalidate the iterator.
    const auto index = at - changed.begin();
    changed.insert(at, key);
    Assign(std::move(changed));
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

// Removes the old key and adds the new one, so the index can shift: with keys at 0, 1 and 2,
// moving index 0 to time 1.5 returns 1. The clash test runs before the removal, so a refused move
// loses nothing and the final AddKey finds its time free.
int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) {
        Debug::LogError("AnimationCurve.MoveKey: index " + std::to_string(index) + " out of range (" + std::to_string(length()) + " keys)");
        return -1;
    }
    std::vector<Keyframe> changed = keys();
    for (int i = 0; i < length(); ++i)
        if (i != index && changed[i].time == key.time) return -1;
    changed.erase(changed.begin() + index);
    Assign(std::move(changed));
    return AddKey(key);
}

// Removing the only key leaves a curve without keys, which evaluates to 0.
void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) {
        Debug::LogError("AnimationCurve.RemoveKey: index " + std::to_string(index) + " out of range (" + std::to_string(length()) + " keys)");
        return;
    }
    std::vector<Keyframe> changed = keys();
    changed.erase(changed.begin() + index);
    Assign(std::move(changed));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so one key with valueStart is returned and valueEnd
    // is dropped.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // The tangents default to 0, which makes both ends flat; halfway in time the value is the mean
    // of the two.
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, value)});
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

bool AnimationCurve::FromJson(AnimationCurve& curve, const nlohmann::json& in, std::string& error) {
    const nlohmann::json* keys = &in;
    AnimationCurve read;
    if (in.is_object()) {
        if (!in.contains("keys")) return error = FieldJson::Nested(".keys", "missing"), false;
        keys = &in["keys"];
        for (const char* side : {"preWrapMode", "postWrapMode"}) {
            if (!in.contains(side)) continue;
            std::string why;
            // The second letter tells "preWrapMode" from "postWrapMode".
            WrapMode& mode = side[1] == 'r' ? read.preWrapMode : read.postWrapMode;
            if (!ReadWrapMode(in[side], mode, why)) return error = FieldJson::Nested(std::string(".") + side, why), false;
        }
    }
    if (!keys->is_array()) return error = FieldJson::Expected("a key array or {\"keys\": [...]}", *keys), false;
    std::vector<Keyframe> list(keys->size());
    for (std::size_t i = 0; i < keys->size(); ++i) {
        std::string why;
        if (!ReadKey((*keys)[i], list[i], why)) {
            // The path step for the third key is ".keys[2]" in the object form and "[2]" in a bare
            // array.
            const std::string step = "[" + std::to_string(i) + "]";
            return error = FieldJson::Nested(in.is_object() ? ".keys" + step : step, why), false;
        }
    }
    // SetKeys leaves the wrap modes read above in place.
    read.SetKeys(std::move(list));
    curve = std::move(read);
    return true;
}

// Writes the object form even for default wrap modes. An exact form is not written, so a curve
// read back has only its keys.
void AnimationCurve::ToJson(const AnimationCurve& curve, nlohmann::json& out) {
    out = nlohmann::json::object();
    FieldTraits<std::vector<Keyframe>>::ToJson(curve.keys(), out["keys"]);
    out["preWrapMode"] = std::string(EnumName(curve.preWrapMode));
    out["postWrapMode"] = std::string(EnumName(curve.postWrapMode));
}

}  // namespace Engine
