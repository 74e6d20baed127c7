/*
 * Moves a transform to a fixed end position; worldSpace decides how `to` is read as well as which
 * position is read and written.
 */
#include "QvTools/Tween/Runtime/TweenPositionTo.h"

namespace QvTool {

void TweenPositionTo::Reflect(Engine::Reflector<TweenPositionTo>& r) {
    r.Field("to", &TweenPositionTo::to).Field("worldSpace", &TweenPositionTo::worldSpace);
}

Engine::Vector3 TweenPositionTo::value() {
    Engine::Transform* t = cachedScript();
    if (!t) return {};
    return worldSpace ? t->position() : t->localPosition();
}

void TweenPositionTo::SetValue(const Engine::Vector3& v) {
    Engine::Transform* t = cachedScript();
    if (!t) return;
    if (worldSpace) t->SetPosition(v);
    else t->SetLocalPosition(v);
}

}  // namespace QvTool
