/*
 * Accepts a local point within half the size of the centre, edges included: width 2 accepts x from
 * -1 to 1.
 */
#include "Engine/Physics/BoxCollider2D.h"

#include <cmath>

#include "Engine/Core/Reflector.h"

namespace Engine {

bool BoxCollider2D::ContainsLocal(Vector2 local) const {
    return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

void BoxCollider2D::Reflect(Reflector<BoxCollider2D>& r) { r.Field("size", &BoxCollider2D::size); }

}  // namespace Engine
