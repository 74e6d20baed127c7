/*
 * Decides whether a point is inside a polygon by counting the edges crossed to its right.
 */
#include "Engine/Physics/PolygonCollider2D.h"

#include "Engine/Core/Reflector.h"

namespace Engine {

bool PolygonCollider2D::ContainsPoint(const std::vector<Vector2>& polygon, Vector2 point) {
    const std::size_t n = polygon.size();
    if (n < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[j];
        // Comparing with > on both ends counts a shared vertex once and skips horizontal edges, so
        // the division never sees a zero height.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool PolygonCollider2D::ContainsLocal(Vector2 local) const { return ContainsPoint(points, local); }

void PolygonCollider2D::Reflect(Reflector<PolygonCollider2D>& r) { r.Field("points", &PolygonCollider2D::points); }

}  // namespace Engine
