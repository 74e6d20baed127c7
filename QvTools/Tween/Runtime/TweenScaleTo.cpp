/*
 * Gives the tween-to-target base its reading and writing of local scale; a missing transform reads
 * as zero and swallows writes.
 */
#include "QvTools/Tween/Runtime/TweenScaleTo.h"

namespace QvTool {

void TweenScaleTo::Reflect(Engine::Reflector<TweenScaleTo>& r) { r.Field("to", &TweenScaleTo::to); }

Engine::Vector3 TweenScaleTo::value() {
    Engine::Transform* t = cachedScript();
    return t ? t->localScale() : Engine::Vector3();
}

void TweenScaleTo::SetValue(const Engine::Vector3& v) {
    if (Engine::Transform* t = cachedScript()) t->SetLocalScale(v);
}

}  // namespace QvTool
