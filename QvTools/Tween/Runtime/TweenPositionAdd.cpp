/*
 * Supplies the position that a relative move starts from and writes back.
 */
#include "QvTools/Tween/Runtime/TweenPositionAdd.h"

namespace QvTool {

void TweenPositionAdd::Reflect(Engine::Reflector<TweenPositionAdd>& r) {
    r.Field("addValue", &TweenPositionAdd::addValue).Field("worldSpace", &TweenPositionAdd::worldSpace);
}

Engine::Vector3 TweenPositionAdd::value() {
    Engine::Transform* t = cachedScript();
    if (!t) return {};
    // Must pick the same space as SetValue, or a world position would be written back as a local
    // one.
    return worldSpace ? t->position() : t->localPosition();
}

void TweenPositionAdd::SetValue(const Engine::Vector3& v) {
    Engine::Transform* t = cachedScript();
    if (!t) return;
    if (worldSpace) t->SetPosition(v);
    else t->SetLocalPosition(v);
}

}  // namespace QvTool
