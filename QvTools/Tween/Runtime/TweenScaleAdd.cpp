/*
 * Connects the additive vector tween to a transform's local scale, reading zero and ignoring
 * writes when there is no transform to act on.
 */
#include "QvTools/Tween/Runtime/TweenScaleAdd.h"

namespace QvTool {

void TweenScaleAdd::Reflect(Engine::Reflector<TweenScaleAdd>& r) { r.Field("addValue", &TweenScaleAdd::addValue); }

Engine::Vector3 TweenScaleAdd::value() {
    Engine::Transform* t = cachedScript();
    return t ? t->localScale() : Engine::Vector3();
}

void TweenScaleAdd::SetValue(const Engine::Vector3& v) {
    if (Engine::Transform* t = cachedScript()) t->SetLocalScale(v);
}

}  // namespace QvTool
