#include "Engine/Physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"

namespace Engine {

bool CircleCollider2D::ContainsLocal(Vector2 local) const {
    // Local space stretches with the scale; measure in world units so the circle stays round.
    const Vector3 scale = transform()->lossyScale();
    const float worldRadius = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    const Vector2 world(local.x * scale.x, local.y * scale.y);
    return world.sqrMagnitude() <= worldRadius * worldRadius;
}

void CircleCollider2D::Reflect(Reflector<CircleCollider2D>& r) { r.Field("radius", &CircleCollider2D::radius); }

}  // namespace Engine
