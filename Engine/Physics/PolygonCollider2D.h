#pragma once
// PolygonCollider2D: a closed polygon through `points` (local, around the offset), filled by the
// even-odd rule, so self-crossing outlines work as drawn. Fewer than three points enclose nothing.

#include <vector>

#include "Engine/Physics/Collider2D.h"

namespace Engine {

class PolygonCollider2D : public Collider2D {
    ENGINE_TYPE(PolygonCollider2D, "Engine.PolygonCollider2D", Collider2D)
public:
    std::vector<Vector2> points;

    /// The even-odd test of `point` against the closed outline `polygon`.
    static bool ContainsPoint(const std::vector<Vector2>& polygon, Vector2 point);

    static void Reflect(Reflector<PolygonCollider2D>& r);

protected:
    bool ContainsLocal(Vector2 local) const override;
};

}  // namespace Engine
