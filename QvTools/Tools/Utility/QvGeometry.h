#pragma once
// QvGeometry: triangle helpers. Pure except PickRandomPointInTriangle, which draws from the
// engine's shared generator (main thread only).

#include "Engine/Core/Math.h"

namespace QvTool::QvGeometry {

/// A uniformly distributed point of the triangle; draws two numbers.
Engine::Vector3 PickRandomPointInTriangle(const Engine::Vector3& p1, const Engine::Vector3& p2,
                                          const Engine::Vector3& p3);
/// The triangle's area (never negative); 2-D points pass with z = 0.
float CalcTriangleArea(const Engine::Vector3& p1, const Engine::Vector3& p2, const Engine::Vector3& p3);

}  // namespace QvTool::QvGeometry
