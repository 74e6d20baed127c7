/*
 * Evaluates a uniform Catmull-Rom spline and measures it by adding up short chords. Point turns
 * the parameter into a segment and a local t, gathers the four points around that segment and
 * evaluates a cubic. Length walks the same curve through repeated calls to Point, and neither
 * keeps any state.
 */
#include "QvTools/Tween/TweenLib/CatmullRomSpline.h"

#include <algorithm>
#include <cmath>

namespace QvTool {

namespace {

/// Point i of the path extended by one point at either end (see the header).
Engine::Vector3 ExtendedPoint(std::span<const Engine::Vector3> points, int i, bool closed) {
    // Needs at least two points. Point asks for indices from -1 to n, so one step beyond either
    // end is enough.
    const int n = static_cast<int>(points.size());
    if (i >= 0 && i < n) return points[static_cast<std::size_t>(i)];
    // The end points coincide, so the neighbour across the join lies one further in: n - 2 before
    // the start, 1 after the end.
    if (closed) return i < 0 ? points[static_cast<std::size_t>(n - 2)] : points[1];
    // Mirrors the second point through the first: 3 followed by 5 gives 1.
    if (i < 0) return points[0] * 2.0f - points[1];
    return points[static_cast<std::size_t>(n - 1)] * 2.0f - points[static_cast<std::size_t>(n - 2)];
}

}  // namespace

Engine::Vector3 CatmullRomSpline::Point(std::span<const Engine::Vector3> points, float u) {
    const int n = static_cast<int>(points.size());
    if (n == 0) return {};
    if (n == 1) return points[0];
    const int segments = n - 1;
    const float scaled = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(segments);
    // With five points, u = 0.625 scales to 2.5, which is segment 2 at t = 0.5. At u = 1 the cast
    // gives the segment count itself, so the cap keeps the last segment, with t = 1.
    const int i = std::min(static_cast<int>(scaled), segments - 1);
    const float t = scaled - static_cast<float>(i);
    const bool closed = n > 2 && points[0] == points[static_cast<std::size_t>(n - 1)];
    const Engine::Vector3 p0 = ExtendedPoint(points, i - 1, closed);
    const Engine::Vector3 p1 = points[static_cast<std::size_t>(i)];
    const Engine::Vector3 p2 = points[static_cast<std::size_t>(i + 1)];
    const Engine::Vector3 p3 = ExtendedPoint(points, i + 2, closed);
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Gives p1 at t = 0 and p2 at t = 1, so the curve passes through its points and neighbouring
    // segments meet.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

float CatmullRomSpline::Length(std::span<const Engine::Vector3> points) {
    const int n = static_cast<int>(points.size());
    if (n < 2) return 0.0f;
    const int steps = (n - 1) * kLengthSamples;
    float total = 0.0f;
    Engine::Vector3 prev = points[0];
    for (int k = 1; k <= steps; ++k) {
        // Dividing whole numbers avoids a build-up of rounding and ends at exactly 1. Three points
        // make 128 chords.
        const Engine::Vector3 p = Point(points, static_cast<float>(k) / static_cast<float>(steps));
        total += Engine::Vector3::Distance(prev, p);
        prev = p;
    }
    return total;
}

}  // namespace QvTool
