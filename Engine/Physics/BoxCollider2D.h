#pragma once
// BoxCollider2D: a rectangle of `size` centred on the offset.

#include "Engine/Physics/Collider2D.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
    ENGINE_TYPE(BoxCollider2D, "Engine.BoxCollider2D", Collider2D)
public:
    Vector2 size = Vector2::one();

    static void Reflect(Reflector<BoxCollider2D>& r);

protected:
    bool ContainsLocal(Vector2 local) const override;
};

}  // namespace Engine
