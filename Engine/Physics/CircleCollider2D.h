#pragma once
// CircleCollider2D: a circle of `radius` around the offset. Under a non-uniform scale it stays a
// circle, its radius scaled by the larger of the x and y scales.

#include "Engine/Physics/Collider2D.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
    ENGINE_TYPE(CircleCollider2D, "Engine.CircleCollider2D", Collider2D)
public:
    float radius = 0.5f;

    static void Reflect(Reflector<CircleCollider2D>& r);

protected:
    bool ContainsLocal(Vector2 local) const override;
};

}  // namespace Engine
