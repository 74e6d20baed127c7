/*
 * Connects the vector tween to a transform's local scale; with no transform, writes are dropped
 * and reads give zero rather than a unit scale.
 */
#include "QvTools/Tween/Runtime/TweenScale.h"

namespace QvTool {

void TweenScale::Reflect(Engine::Reflector<TweenScale>& r) { r.Field("from", &TweenScale::from).Field("to", &TweenScale::to); }

Engine::Vector3 TweenScale::value() {
    Engine::Transform* t = cachedScript();
    return t ? t->localScale() : Engine::Vector3();
}

void TweenScale::SetValue(const Engine::Vector3& v) {
    if (Engine::Transform* t = cachedScript()) t->SetLocalScale(v);
}

}  // namespace QvTool
