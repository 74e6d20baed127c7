#pragma once
// Collider2D: the base of the 2-D shapes, which lie in their object's local x/y plane.
//
// A collider takes part in queries (Physics2D, the event system's physics raycaster) while it is
// enabled and its object active. Shapes are given in local units around `offset`; the object's
// transform (position, rotation, scale) places them in the world. Contact notices are not
// produced yet. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Collider2D : public Behaviour {
    ENGINE_TYPE(Collider2D, "Engine.Collider2D", Behaviour)
public:
    Vector2 offset;
    bool isTrigger = false;

    /// Whether the world point lies inside (or on the edge of) the shape. False while the collider
    /// is disabled or its object inactive.
    bool OverlapPoint(Vector2 point) const;

    static void Reflect(Reflector<Collider2D>& r);

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;

    /// The shape test for a point already in local space.
    virtual bool ContainsLocal(Vector2 local) const = 0;
    /// The world point in the collider's local plane.
    Vector2 ToLocal(Vector2 world) const;
};

}  // namespace Engine
