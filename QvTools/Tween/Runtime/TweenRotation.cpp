/*
 * Turns a transform locally, either through the base's per-component path, which uses Euler
 * angles, or directly through quaternions.
 */
#include "QvTools/Tween/Runtime/TweenRotation.h"

namespace QvTool {

void TweenRotation::Reflect(Engine::Reflector<TweenRotation>& r) {
    r.Field("from", &TweenRotation::from).Field("to", &TweenRotation::to).Field("quaternionLerp", &TweenRotation::quaternionLerp);
}

Engine::Vector3 TweenRotation::value() {
    Engine::Transform* t = cachedScript();
    return t ? t->localEulerAngles() : Engine::Vector3();
}

void TweenRotation::SetValue(const Engine::Vector3& v) {
    if (Engine::Transform* t = cachedScript()) t->SetLocalEulerAngles(v);
}

Engine::Quaternion TweenRotation::quation() {
    Engine::Transform* t = cachedScript();
    return t ? t->localRotation() : Engine::Quaternion();
}

void TweenRotation::SetQuation(const Engine::Quaternion& q) {
    if (Engine::Transform* t = cachedScript()) t->SetLocalRotation(q);
}

void TweenRotation::OnUpdate(float factor) {
    if (!quaternionLerp) {
        // The base does the blend here.
        QvTweenerVector3<Engine::Transform>::OnUpdate(factor);
        return;
    }
    // Bypasses SetValue. From 350 to 10 degrees about one axis, factor 0.5 gives 0 here, where
    // blending the plain numbers gives 180.
    SetQuation(Engine::Quaternion::Slerp(Engine::Quaternion::Euler(from), Engine::Quaternion::Euler(to), factor));
}

}  // namespace QvTool
