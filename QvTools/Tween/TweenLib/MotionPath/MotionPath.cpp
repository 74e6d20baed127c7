/*
 * Keeps a spline path through local control points, with curves for moving along it by parameter
 * or by share of length. Init ensures there are at least two points, and Rebuild passes them to
 * RebuildPath, which walks the spline and fills the four curves. The queries evaluate these and
 * convert the results to world space. PointOnPath reads the current control points, while the
 * curves and length date from the last Rebuild, so changed points or samples need a Rebuild before
 * the queries agree.
 */
#include "QvTools/Tween/TweenLib/MotionPath/MotionPath.h"

#include <algorithm>

#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/TweenLib/CatmullRomSpline.h"

namespace QvTool {

namespace {

// Steps no longer than this get a zero direction instead of a division by almost nothing.
constexpr float kMinTravelStep = 0.00001f;

/// Gives every key the slopes of its neighbouring segments, so the curve is a polyline.
Engine::AnimationCurve PolylineCurve(std::vector<Engine::Keyframe> keys) {
    // Key times must rise strictly, or a slope divides by zero. A cubic segment whose two end
    // slopes both equal its chord's slope is a straight line.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) keys[i].inTangent = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        if (i + 1 < keys.size()) keys[i].outTangent = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    }
    return Engine::AnimationCurve(std::move(keys));
}

Engine::Vector3 TravelDirection(const Engine::Vector3& from, const Engine::Vector3& to) {
    const Engine::Vector3 d = to - from;
    const float m = d.magnitude();
    return m > kMinTravelStep ? Engine::Vector3(d / m) : Engine::Vector3::zero();
}

}  // namespace

Engine::Vector3 MotionPath::centerPoint() const {
    if (controlPoints.empty()) return {};
    Engine::Vector3 sum;
    for (const Engine::Vector3& p : controlPoints) sum += p;
    // A closed path counts its shared end point twice, which pulls the mean towards it.
    return sum / static_cast<float>(controlPoints.size());
}

void MotionPath::Init() {
    // A lone point is discarded as well, not kept as one end.
    if (controlPoints.size() < 2) controlPoints = {Engine::Vector3(0.0f, 0.0f, -5.0f), Engine::Vector3(0.0f, 0.0f, 5.0f)};
    Rebuild();
}

void MotionPath::Rebuild() { mLength = RebuildPath(uvLUT, xLUT, yLUT, zLUT, samples, controlPoints, looping); }

Engine::Vector3 MotionPath::PointOnPath(float uv) const {
    return transform()->TransformPoint(CatmullRomSpline::Point(controlPoints, uv));
}

Engine::Vector3 MotionPath::NormalOnPath(float uv) const {
    return transform()->TransformDirection(Engine::Vector3(xLUT.Evaluate(uv), yLUT.Evaluate(uv), zLUT.Evaluate(uv)));
}

float MotionPath::RebuildPath(Engine::AnimationCurve& uvLUT, Engine::AnimationCurve& xLUT, Engine::AnimationCurve& yLUT,
                              Engine::AnimationCurve& zLUT, int samples, std::span<const Engine::Vector3> points,
                              bool& looping) {
    const int n = static_cast<int>(points.size());
    std::vector<Engine::Keyframe> uv{Engine::Keyframe(0.0f, 0.0f)};
    std::vector<Engine::Keyframe> x, y, z;
    // Measured at the spline's own fine sampling, not at `samples`, so the shares below may add up
    // to slightly less than 1.
    const float total = CatmullRomSpline::Length(points);
    // Set before the length test, so a path whose points all coincide counts as looping although
    // it gets no direction keys.
    looping = n > 1 && points.front() == points.back();
    if (n >= 2 && total > kMinLength) {
        const int m = samples > 2 ? samples : 2;
        // Four points with samples at 10 give 30 steps.
        const int steps = (n - 1) * m;
        Engine::Vector3 prev = points.front();
        float sum = 0.0f;
        // Stops one step short: the closing uv key is added separately, and only a looping path
        // gets direction keys at 0 and 1.
        for (int k = 1; k < steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            const Engine::Vector3 p = CatmullRomSpline::Point(points, t);
            sum += Engine::Vector3::Distance(prev, p);
            // With a total of 8, having travelled 2 by t = 0.5 stores the key (0.25, 0.5): a
            // quarter of the length is reached at half the parameter.
            const float share = sum / total;
            // A repeated point adds no length, and no chord sum may reach the closing key.
            if (share > uv.back().time && share < 1.0f) uv.emplace_back(share, t);
            // The direction stored at t is that of the chord arriving there from the previous
            // sample.
            const Engine::Vector3 d = TravelDirection(prev, p);
            x.emplace_back(t, d.x);
            y.emplace_back(t, d.y);
            z.emplace_back(t, d.z);
            prev = p;
        }
        if (looping) {
            // The last chord's direction goes to both ends, so the heading doesn't jump when
            // motion wraps from 1 to 0.
            const Engine::Vector3 d = TravelDirection(prev, CatmullRomSpline::Point(points, 1.0f));
            for (float at : {0.0f, 1.0f}) {
                x.emplace_back(at, d.x);
                y.emplace_back(at, d.y);
                z.emplace_back(at, d.z);
            }
        }
    }
    // Added whatever the length; with no keys in between, it forms a straight line with the first
    // key and the fraction passes through unchanged.
    uv.emplace_back(1.0f, 1.0f);
    uvLUT = PolylineCurve(std::move(uv));
    // The looping keys for 0 and 1 were appended after the inner ones, so the keys must be put in
    // time order before the slopes are computed.
    auto sorted = [](std::vector<Engine::Keyframe> keys) {
        std::sort(keys.begin(), keys.end(), [](const Engine::Keyframe& a, const Engine::Keyframe& b) { return a.time < b.time; });
        return PolylineCurve(std::move(keys));
    };
    xLUT = sorted(std::move(x));
    yLUT = sorted(std::move(y));
    zLUT = sorted(std::move(z));
    // Returned for short paths too, where it may be zero.
    return total;
}

void MotionPath::Reflect(Engine::Reflector<MotionPath>& r) {
    r.Field("samples", &MotionPath::samples).Field("controlPoints", &MotionPath::controlPoints);
}

}  // namespace QvTool
