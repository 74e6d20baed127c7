/*
 * Cuts a polygon into triangles one corner at a time. Triangulate keeps a shrinking list of point
 * indices, and Area decides the order it starts in, because Snip accepts only counter-clockwise
 * corners.
 */
#include "QvTools/Tools/Utility/Triangulator.h"

#include <algorithm>

#include "Engine/Core/Mathf.h"

namespace QvTool {
namespace {

float Cross(const Engine::Vector2& a, const Engine::Vector2& b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Triangulator::Triangulator(std::span<const Engine::Vector2> points) : m_points(points.begin(), points.end()) {}

std::vector<int> Triangulator::Triangulate() const {
    std::vector<int> indices;
    const int n = static_cast<int>(m_points.size());
    if (n < 3) return indices;

    // V walks the polygon counter-clockwise whatever the points' own winding.
    std::vector<int> V(static_cast<std::size_t>(n));
    const bool counterClockwise = Area() > 0.0f;
    for (int i = 0; i < n; ++i) V[static_cast<std::size_t>(i)] = counterClockwise ? i : n - 1 - i;

    int nv = n;
    // A full sweep of 2 nv corners without an ear means the polygon is not simple: give up.
    int count = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        if (count-- <= 0) return indices;
        int u = v;
        // After a cut at the end of the list, u can equal the new nv, so it wraps like the other
        // two.
        if (nv <= u) u = 0;
        v = u + 1;
        if (nv <= v) v = 0;
        int w = v + 1;
        if (nv <= w) w = 0;
        if (Snip(u, v, w, nv, V)) {
            indices.push_back(V[static_cast<std::size_t>(u)]);
            indices.push_back(V[static_cast<std::size_t>(v)]);
            indices.push_back(V[static_cast<std::size_t>(w)]);
            // The old w slides into slot v, so the next corner tried starts there.
            V.erase(V.begin() + v);
            --nv;
            count = 2 * nv;
        }
    }
    // Reversing the whole list also flips each triple. A counter-clockwise square yields 3,0,1 and
    // 1,2,3, which become 3,2,1 and 1,0,3.
    std::reverse(indices.begin(), indices.end());
    return indices;
}

float Triangulator::Area() const {
    const int n = static_cast<int>(m_points.size());
    float area = 0.0f;
    // p trails q and starts at the last point, so the closing edge is included.
    for (int p = n - 1, q = 0; q < n; p = q++)
        area += Cross(m_points[static_cast<std::size_t>(p)], m_points[static_cast<std::size_t>(q)]);
    return area * 0.5f;
}

bool Triangulator::Snip(int u, int v, int w, int n, const std::vector<int>& V) const {
    // Checked: a caller's bad index is an IndexOutOfRangeException, not a stray read.
    const auto point = [&](int i) { return m_points.at(static_cast<std::size_t>(V.at(static_cast<std::size_t>(i)))); };
    const Engine::Vector2 A = point(u);
    const Engine::Vector2 B = point(v);
    const Engine::Vector2 C = point(w);
    // This is twice the signed area of ABC; reflex and flat corners fall below Epsilon.
    if ((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x) < Engine::Mathf::Epsilon) return false;
    for (int p = 0; p < n; ++p) {
        // Skips by position in V, so another point with the same coordinates as a corner still
        // blocks the cut.
        if (p == u || p == v || p == w) continue;
        if (InsideTriangle(A, B, C, point(p))) return false;
    }
    return true;
}

bool Triangulator::InsideTriangle(const Engine::Vector2& A, const Engine::Vector2& B, const Engine::Vector2& C,
                                  const Engine::Vector2& P) {
    return Cross(C - B, P - B) >= 0.0f && Cross(A - C, P - C) >= 0.0f && Cross(B - A, P - A) >= 0.0f;
}

}  // namespace QvTool
