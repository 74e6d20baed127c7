/*
 * Keeps one list of colliders, filled and emptied by their OnEnable and OnDisable, and answers
 * point queries by walking it in order. Both queries go through allColliders, which builds a new
 * vector of pointers on each call.
 */
#include "Engine/Physics/Physics2D.h"

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Collider2D.h"

namespace Engine {
namespace {

std::vector<Ref<Collider2D>>& Registered() {
    static std::vector<Ref<Collider2D>> list;
    return list;
}

bool InMask(const Collider2D& c, int layerMask) {
    const int layer = c.sceneObject()->layer;
    // The range test comes first because shifting by a negative count or by 32 is undefined. Layer
    // 3 tests bit value 8.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    for (Collider2D* c : allColliders())
        if (InMask(*c, layerMask) && c->OverlapPoint(point)) return c;
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : allColliders())
        if (InMask(*c, layerMask) && c->OverlapPoint(point)) out.push_back(c);
    return out;
}

std::vector<Collider2D*> Physics2D::allColliders() {
    std::vector<Collider2D*> out;
    // Entries whose reference gives null are skipped, so callers can use each pointer without a
    // check.
    for (const Ref<Collider2D>& r : Registered())
        if (Collider2D* c = r.Get()) out.push_back(c);
    return out;
}

void Physics2D::Reset() { Registered().clear(); }

void Physics2D::Register(Collider2D* collider) { Registered().emplace_back(collider); }

void Physics2D::Unregister(Collider2D* collider) { std::erase(Registered(), Ref<Collider2D>(collider)); }

}  // namespace Engine
