/*
 * Evaluates a chain of cubic bezier curves through control points, giving position, rotation,
 * field of view and tilt for a fraction of the path. Segment turns the fraction into a curve index
 * and a local parameter, and GetPoint resolves the neighbours, wrapping or clamping at the ends.
 * Every curve takes an equal share of the fraction whatever its length, so RecalculateStoredValues
 * samples arc lengths and GetNormalisedT uses them to convert a length fraction. Adding or
 * deleting a point refreshes those tables. Rotation sampling keeps state between calls, unlike the
 * other samplers.
 */
#include "QvTools/Tween/Way/WayBezier.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Tools/Utility/QvTools.h"

namespace QvTool {

namespace {

constexpr float kWayPi = 3.14159265358979f;

// glm's constructor takes w first. The scaled or summed quaternions made by these helpers are in
// general not of unit length.
Engine::Quaternion QuatScaled(const Engine::Quaternion& q, float s) { return glm::quat(q.w * s, q.x * s, q.y * s, q.z * s); }
Engine::Quaternion QuatSum(const Engine::Quaternion& a, const Engine::Quaternion& b) {
    return glm::quat(a.w + b.w, a.x + b.x, a.y + b.y, a.z + b.z);
}
// For unit quaternions this is the cosine of half the angle between them: 1 means equal, -1 the
// same rotation with opposite sign.
float QuatDot4(const Engine::Quaternion& a, const Engine::Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

}  // namespace

WayPoint* WayBezier::GetPoint(int index) const {
    const int n = numberOfControlPoints();
    if (n == 0) return nullptr;
    if (loop) {
        // Wraps by one turn at most, which covers the neighbour lookups: with 4 looping points, -1
        // gives 3 and 5 gives 1. An open path clamps instead, repeating its end point.
        if (index < 0) index += n;
        else if (index >= n) index -= n;
    }
    index = std::clamp(index, 0, n - 1);
    return _controlPoints[static_cast<std::size_t>(index)].Get();
}

int WayBezier::GetPointNumber(float t) const {
    const int n = numberOfControlPoints();
    if (n == 0) return 0;
    // With 3 curves and 4 points, 0.5 gives point 1 and 1.0 gives point 3.
    return std::clamp(static_cast<int>(std::floor(t * static_cast<float>(numberOfCurves()))), 0, n - 1);
}

// A point listed twice counts at its last place, and an unlisted one gives a negative result.
float WayBezier::GetPathPercentageAtPoint(const WayPoint* point) const {
    int index = -1;
    for (std::size_t i = 0; i < _controlPoints.size(); ++i)
        if (_controlPoints[i].Get() == point) index = static_cast<int>(i);
    return static_cast<float>(index) / static_cast<float>(numberOfCurves());
}

bool WayBezier::Segment(float t, int& index, float& u) const {
    const int segments = numberOfCurves();
    if (segments <= 0) return false;
    const float s = static_cast<float>(segments);
    t = std::clamp(t, 0.0f, 1.0f);
    // With 3 curves, 0.5 gives index 1 and u 0.5. At 1.0 the index is 3, one past the last curve,
    // with u 0; GetPoint then wraps or clamps, so the curve starts and is sampled at the final
    // point.
    index = static_cast<int>(std::floor(t * s));
    u = std::clamp((t - static_cast<float>(index) / s) * s, 0.0f, 1.0f);
    return true;
}

Engine::Vector3 WayBezier::GetPathPosition(float t) const {
    int i = 0;
    float u = 0.0f;
    WayPoint* first = GetPoint(0);
    if (!Segment(t, i, u)) return first ? first->transform()->position() : transform()->position();
    WayPoint* a = GetPoint(i);
    WayPoint* b = GetPoint(i + 1);
    if (!a || !b) return transform()->position();
    // The curve leaves a by its forward handle and enters b by its reverse one.
    return CalculateBezierPoint(u, a->transform()->position(), a->worldControlPoint(), b->reverseWorldControlPoint(),
                                b->transform()->position());
}

Engine::Quaternion WayBezier::GetPathRotation(float t) {
    int i = 0;
    float u = 0.0f;
    WayPoint* first = GetPoint(0);
    if (!Segment(t, i, u)) return first ? first->transform()->rotation() : transform()->rotation();
    auto rotation = [this](int index) {
        WayPoint* point = GetPoint(index);
        return point ? point->transform()->rotation() : transform()->rotation();
    };
    // The arguments are the segment's start, the point before it, the point after its end, and its
    // end.
    const Engine::Quaternion q = CalculateCubicRotation(rotation(i), rotation(i - 1), rotation(i + 2), rotation(i + 1), u);
    // A stored rotation near identity counts as nothing stored yet, so the new one is accepted
    // unchecked.
    if (lastRotation.w > 0.999999f) {
        lastRotation = q;
        return q;
    }
    // Opposite signs describe the same rotation, hence the absolute value; the cap keeps acos in
    // its domain.
    const float c = std::min(std::abs(QuatDot4(q, lastRotation)), 1.0f);
    // A jump of more than 90 degrees from the last result is held back. After six such calls in a
    // row the next is accepted, so a real turn gets through with a delay. The result therefore
    // depends on earlier calls, not on t alone.
    if (c > 0.999999f || 2.0f * std::acos(c) * 57.29578f <= 90.0f || overRotate >= 6) {
        overRotate = 0;
        lastRotation = q;
        return q;
    }
    ++overRotate;
    return lastRotation;
}

float WayBezier::GetPathFOV(float t) const {
    return EasedPointValue(t, [](WayPoint& p) { return p.FOV(); });
}

float WayBezier::GetPathTilt(float t) const {
    return EasedPointValue(t, [](WayPoint& p) { return p.tilt(); });
}

// Shared by field of view and tilt: finds the same segment as the position does and blends its two
// end values by an eased parameter. A null end point yields 0.
float WayBezier::EasedPointValue(float t, float (*value)(WayPoint&)) const {
    int i = 0;
    float u = 0.0f;
    WayPoint* first = GetPoint(0);
    if (!Segment(t, i, u)) return first ? value(*first) : 0.0f;
    WayPoint* a = GetPoint(i);
    WayPoint* b = GetPoint(i + 1);
    if (!a || !b) return 0.0f;
    const float start = value(*a);
    return start + CalculateHermite(u) * (value(*b) - start);
}

void WayBezier::RecalculateStoredValues() {
    if (numberOfControlPoints() < 2) return;
    // At least two samples are needed, since the spacing divides by n - 1.
    const int n = std::max(storedArcLengthArraySize, 2);
    const int segments = numberOfCurves();
    _storedArcLengths.assign(static_cast<std::size_t>(segments), 0.0f);
    _storedArcLengthsFull.assign(static_cast<std::size_t>(n), 0.0f);
    // Samples at k / (N - 1), so that the last entry is the whole path.
    const float last = static_cast<float>(n - 1);
    Engine::Vector3 prev = GetPathPosition(0.0f);
    for (int k = 1; k < n; ++k) {
        const float t0 = static_cast<float>(k - 1) / last;
        const Engine::Vector3 p = GetPathPosition(static_cast<float>(k) / last);
        const float d = Engine::Vector3::Distance(prev, p);
        _storedArcLengthsFull[static_cast<std::size_t>(k)] = _storedArcLengthsFull[static_cast<std::size_t>(k - 1)] + d;
        // A chord is credited to the segment its first sample lies in, even if it crosses a
        // control point.
        const int segment = std::min(static_cast<int>(std::floor(t0 * static_cast<float>(segments))), segments - 1);
        _storedArcLengths[static_cast<std::size_t>(segment)] += d;
        prev = p;
    }
    _storedTotalArcLength = _storedArcLengthsFull.back();
    for (const Engine::Ref<WayPoint>& point : _controlPoints)
        if (point) point->storedPosition = point->transform()->localPosition();
}

// Finds where the wanted length falls in the cumulative table and interpolates between samples.
// With lengths {0, 1, 4} and t 0.5 the target is 2, which lies a third of the way from entry 1 to
// entry 2, giving (1 + 1/3) / 2, about 0.667. Without a table t is returned unchanged.
float WayBezier::GetNormalisedT(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t <= 0.0f) return 0.0f;
    const std::vector<float>& full = _storedArcLengthsFull;
    if (full.size() < 2) return t;
    const float target = _storedTotalArcLength * t;
    // upper_bound finds an entry strictly above the target, so the divisor below is positive even
    // where samples coincide. A path of zero length has no such entry and returns 1.
    const auto after = std::upper_bound(full.begin(), full.end(), target);
    if (after == full.end()) return 1.0f;
    const auto k = (after - full.begin()) - 1;
    const float ek = full[static_cast<std::size_t>(k)];
    const float fraction = (target - ek) / (*after - ek);
    return (static_cast<float>(k) + fraction) / static_cast<float>(full.size() - 1);
}

Engine::SceneObject* WayBezier::AddNewPoint() { return AddNewPoint(numberOfControlPoints()); }

Engine::SceneObject* WayBezier::AddNewPoint(int index) {
    Engine::SceneObject* go = QvTools::AddSceneObj(sceneObject());
    go->name = "Control Point";
    WayPoint* point = go->AddComponent<WayPoint>();
    Engine::Transform* t = go->transform();
    const int count = numberOfControlPoints();
    index = std::max(index, 0);
    if (count == 1) {
        t->SetLocalPosition(Engine::Vector3(GetPoint(0)->transform()->rotation() * glm::vec3(Engine::Vector3::forward())) * 5.0f);
    } else if (count > 1 && index < count) {
        const int segments = numberOfCurves();
        WayPoint* prev = GetPoint(std::clamp(index - 1, 0, segments));
        WayPoint* next = GetPoint(std::clamp(index, 0, segments));
        // An inserted point starts at the middle of the curve it splits. The list still lacks the
        // new point here, so index - 1 and index are the old neighbours.
        t->SetPosition(CalculateBezierPoint(0.5f, prev->transform()->position(), prev->worldControlPoint(),
                                            next->worldControlPoint(), next->transform()->position()));
        auto rotation = [this, segments](int i) { return GetPoint(std::clamp(i, 0, segments))->transform()->rotation(); };
        t->SetRotation(CalculateCubicRotation(rotation(index - 2), rotation(index), rotation(index + 1), rotation(index - 1), 0.5f));
        point->SetFOV((prev->FOV() + next->FOV()) * 0.5f);
    } else if (count > 1) {
        WayPoint* lastPoint = GetPoint(count - 1);
        // An appended point continues the path's closing direction for 5 units. If the last
        // stretch has almost no length, normalising is avoided and the new point lands on the last
        // one.
        Engine::Vector3 direction = GetPathPosition(1.0f) - GetPathPosition(0.95f);
        direction = direction.magnitude() > 0.00001f ? direction.normalized() : Engine::Vector3::zero();
        t->SetPosition(lastPoint->transform()->position() + direction * 5.0f);
        t->SetRotation(lastPoint->transform()->rotation());
        point->SetFOV(lastPoint->FOV());
    }
    index = std::min(index, count);
    go->name = "bezier control point " + std::to_string(index);
    point->bezier = this;
    // Inserted last, because the lookups above rely on the old numbering. The objects of later
    // points keep their names.
    _controlPoints.insert(_controlPoints.begin() + index, Engine::Ref<WayPoint>(point));
    RecalculateStoredValues();
    return go;
}

void WayBezier::DeletePoint(int index, bool destroy) {
    if (index < 0 || index >= numberOfControlPoints()) return;
    // The pointer is taken before the erase, and the entry is gone before the whole scene object
    // is destroyed, so the list does not hold a destroyed point meanwhile.
    WayPoint* point = _controlPoints[static_cast<std::size_t>(index)].Get();
    _controlPoints.erase(_controlPoints.begin() + index);
    if (destroy && point) Engine::DestroyImmediate(point->sceneObject());
    RecalculateStoredValues();
}

void WayBezier::DeletePoint(const WayPoint* deletePoint, bool destroy) {
    for (std::size_t i = 0; i < _controlPoints.size(); ++i) {
        if (_controlPoints[i].Get() != deletePoint) continue;
        DeletePoint(static_cast<int>(i), destroy);
        // Returning at once removes the first match only and avoids going on with shifted indices.
        return;
    }
}

void WayBezier::ResetPath() {
    while (!_controlPoints.empty()) DeletePoint(numberOfControlPoints() - 1, true);
    RecalculateStoredValues();
}

Engine::Vector3 WayBezier::CalculateBezierPoint(float t, const Engine::Vector3& p0, const Engine::Vector3& p1,
                                                const Engine::Vector3& p2, const Engine::Vector3& p3) {
    // The four weights add up to 1; at t 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

Engine::Quaternion WayBezier::CalculateCubicRotation(const Engine::Quaternion& p, const Engine::Quaternion& a,
                                                     const Engine::Quaternion& b, const Engine::Quaternion& q, float t) {
    const Engine::Quaternion t1 = SquadTangent(a, p, q);
    const Engine::Quaternion t2 = SquadTangent(p, q, b);
    // The blend weight is 0 at both ends and 0.5 in the middle, so the curve meets p and q while
    // the tangents shape what lies between.
    return Slerp(Slerp(p, q, t), Slerp(t1, t2, t), 2.0f * t * (1.0f - t));
}

// Averages the turns towards both neighbours in log space. Neighbours at -30 and +30 degrees about
// one axis cancel, leaving the centre rotation itself.
Engine::Quaternion WayBezier::SquadTangent(const Engine::Quaternion& before, const Engine::Quaternion& center,
                                           const Engine::Quaternion& after) {
    const Engine::Quaternion sum = QuatScaled(QuatSum(lnDif(center, before), lnDif(center, after)), -0.25f);
    return glm::quat(center) * glm::quat(exp(sum));
}

// Does not flip signs to take the shorter arc, so the sign of the inputs matters. The two early
// branches catch dot products near -1 and 1, which keeps acos in its domain and the sine away from
// zero.
Engine::Quaternion WayBezier::Slerp(const Engine::Quaternion& p, const Engine::Quaternion& q, float t) {
    const float d = QuatDot4(p, q);
    if (1.0f + d <= 0.00001f) {
        const float f = std::sin((1.0f - t) * kWayPi / 2.0f);
        const float g = std::sin(t * kWayPi / 2.0f);
        // For opposite inputs the arc has no defined plane, so p is mixed with a quaternion
        // perpendicular to it.
        return glm::quat(p.w * f + p.z * g, p.x * f - p.y * g, p.y * f + p.x * g, p.z * f - p.w * g);
    }
    if (1.0f - d <= 0.00001f) return QuatSum(QuatScaled(p, 1.0f - t), QuatScaled(q, t));
    const float w = std::acos(d);
    const float sw = std::sin(w);
    const float k = (sw >= 0.0f ? 1.0f : -1.0f) / sw;
    return QuatSum(QuatScaled(p, std::sin((1.0f - t) * w) * k), QuatScaled(q, std::sin(t * w) * k));
}

// The turn from a to b, seen in a's own frame, as a logarithm.
Engine::Quaternion WayBezier::lnDif(const Engine::Quaternion& a, const Engine::Quaternion& b) {
    return log(glm::inverse(glm::quat(a)) * glm::quat(b));
}

Engine::Quaternion WayBezier::log(const Engine::Quaternion& q) {
    const float r = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (r < 0.000001f) return glm::quat(0.0f, q.x, q.y, q.z);
    // The result is the axis times half the angle: 90 degrees about z has w and z near 0.7071 and
    // gives z 0.7854. Tiny vector parts are returned as they are, to avoid dividing by zero.
    const float s = std::acos(std::clamp(q.w, -1.0f, 1.0f)) / r;
    return glm::quat(0.0f, q.x * s, q.y * s, q.z * s);
}

// Reverses log and ignores w: z 0.7854 gives w and z near 0.7071 again.
Engine::Quaternion WayBezier::exp(const Engine::Quaternion& q) {
    const float r = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (r < 0.000001f) return glm::quat(std::cos(r), q.x, q.y, q.z);
    const float s = std::sin(r) / r;
    return glm::quat(std::cos(r), q.x * s, q.y * s, q.z * s);
}

void WayBezier::Reflect(Engine::Reflector<WayBezier>& r) {
    using S = WayBezier;
    // The arc-length tables are not among the fields, so they have to be rebuilt by
    // RecalculateStoredValues.
    r.Field("mode", &S::mode).Field("target", &S::target).Field("lineColour", &S::lineColour).Field("loop", &S::loop);
    r.Field("_controlPoints", &S::_controlPoints).Field("storedArcLengthArraySize", &S::storedArcLengthArraySize);
}

}  // namespace QvTool
