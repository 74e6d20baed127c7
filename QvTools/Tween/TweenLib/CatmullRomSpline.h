#pragma once
// CatmullRomSpline: the tween library's spline through a list of points. Parameter 0 is the first
// point and 1 the last; each segment between neighbouring points takes an equal share of the
// parameter. An open path mirrors its end points to make the outer tangents, so two points give a
// straight line at constant speed; a path whose first and last points coincide takes its outer
// neighbours across the join, so it closes smoothly. Length is measured on the same curve.
//
// No points give zero; one point gives that point everywhere. Plain functions; any thread.

#include <span>

#include "Engine/Core/Math.h"

namespace QvTool {

struct CatmullRomSpline {
    /// Samples per segment behind Length: fine enough that any coarser chord sum stays below it.
    static constexpr int kLengthSamples = 64;

    /// The point at parameter `u`, clamped to 0..1.
    static Engine::Vector3 Point(std::span<const Engine::Vector3> points, float u);
    /// The chord length of the curve at kLengthSamples per segment; 0 for fewer than two points.
    static float Length(std::span<const Engine::Vector3> points);
};

}  // namespace QvTool
