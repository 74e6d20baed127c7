#include "Engine/Physics/Collider2D.h"

#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Physics2D.h"

namespace Engine {

bool Collider2D::OverlapPoint(Vector2 point) const {
    return isActiveAndEnabled() && ContainsLocal(ToLocal(point) - offset);
}

Vector2 Collider2D::ToLocal(Vector2 world) const {
    // The query point sits on the collider's own plane, whatever the z of the caller.
    const Vector3 onPlane(world.x, world.y, transform()->position().z);
    const Vector3 local = transform()->InverseTransformPoint(onPlane);
    return {local.x, local.y};
}

void Collider2D::OnEnable() { Physics2D::Register(this); }

void Collider2D::OnDisable() { Physics2D::Unregister(this); }

void Collider2D::Reflect(Reflector<Collider2D>& r) {
    r.Field("offset", &Collider2D::offset).Field("isTrigger", &Collider2D::isTrigger);
}

}  // namespace Engine
