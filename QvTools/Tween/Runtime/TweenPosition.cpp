/*
 * Reads and writes a transform's position in the space worldSpace selects, and converts points
 * between the two spaces.
 */
#include "QvTools/Tween/Runtime/TweenPosition.h"

namespace QvTool {

void TweenPosition::Reflect(Engine::Reflector<TweenPosition>& r) {
    r.Field("from", &TweenPosition::from).Field("to", &TweenPosition::to).Field("worldSpace", &TweenPosition::worldSpace);
}

Engine::Vector3 TweenPosition::value() {
    Engine::Transform* t = cachedScript();
    if (!t) return {};
    return worldSpace ? t->position() : t->localPosition();
}

void TweenPosition::SetValue(const Engine::Vector3& v) {
    Engine::Transform* t = cachedScript();
    if (!t) return;
    if (worldSpace) t->SetPosition(v);
    else t->SetLocalPosition(v);
}

// Goes through the parent because a local position is measured in the parent's space. With an
// unrotated, unscaled parent at (10, 0, 0), local (1, 2, 3) becomes (11, 2, 3).
Engine::Vector3 TweenPosition::TransformPoint(const Engine::Vector3& localPos) {
    Engine::Transform* t = cachedScript();
    Engine::Transform* parent = t ? t->parent() : nullptr;
    return parent ? parent->TransformPoint(localPos) : localPos;
}

Engine::Vector3 TweenPosition::InverseTransformPoint(const Engine::Vector3& worldPos) {
    Engine::Transform* t = cachedScript();
    Engine::Transform* parent = t ? t->parent() : nullptr;
    return parent ? parent->InverseTransformPoint(worldPos) : worldPos;
}

}  // namespace QvTool
