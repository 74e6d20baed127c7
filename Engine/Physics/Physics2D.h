#pragma once
// Physics2D: queries over the enabled 2-D colliders.
//
// Colliders register themselves while enabled and active. Results come in the order the
// colliders were enabled. `layerMask` selects objects by layer bit (1 << layer). Main thread only.

#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

class Collider2D;

struct Physics2D {
    static constexpr int kAllLayers = -1;

    /// The first collider containing the world point; nullptr when none does.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kAllLayers);
    /// Every enabled collider on an active object.
    static std::vector<Collider2D*> allColliders();

    /// Forgets every collider (test fixtures).
    static void Reset();

private:
    friend class Collider2D;
    static void Register(Collider2D* collider);
    static void Unregister(Collider2D* collider);
};

}  // namespace Engine
