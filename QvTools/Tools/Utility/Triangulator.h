#pragma once
// Triangulator: splits a simple polygon (no self-crossings) into triangles by ear clipping.
//
// Holds its own copy of the points; either winding works. Pure; any thread.

#include <span>
#include <vector>

#include "Engine/Core/Math.h"

namespace QvTool {

class Triangulator {
public:
    explicit Triangulator(std::span<const Engine::Vector2> points);

    /// Indices into the points, three per triangle, each triangle wound clockwise: n - 2 triangles
    /// for a simple polygon of n points; empty for fewer than 3. A polygon that cannot be clipped
    /// completely (crossing edges, all points on a line) gives the triangles found before clipping
    /// stalled, in the order found and wound counter-clockwise.
    std::vector<int> Triangulate() const;
    /// The signed area: positive for counter-clockwise points, 0 for an empty polygon.
    float Area() const;
    /// True when the corner (V[u], V[v], V[w]) is convex and no other of the first `n` points of V
    /// lies inside it. An index outside V or the points throws std::out_of_range.
    bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;
    /// True when P lies inside or on the edge of the counter-clockwise triangle ABC.
    static bool InsideTriangle(const Engine::Vector2& A, const Engine::Vector2& B, const Engine::Vector2& C,
                               const Engine::Vector2& P);

private:
    std::vector<Engine::Vector2> m_points;
};

}  // namespace QvTool
