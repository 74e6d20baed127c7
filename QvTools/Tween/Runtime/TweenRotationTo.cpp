/*
 * Drives a transform's local rotation towards a fixed target, either through the base class's
 * per-component update or, with quaternionLerp, by slerping between two orientations and setting
 * the rotation without going through SetValue.
 */
#include "QvTools/Tween/Runtime/TweenRotationTo.h"

namespace QvTool {

void TweenRotationTo::Reflect(Engine::Reflector<TweenRotationTo>& r) {
    r.Field("to", &TweenRotationTo::to).Field("quaternionLerp", &TweenRotationTo::quaternionLerp);
}

Engine::Vector3 TweenRotationTo::value() {
    Engine::Transform* t = cachedScript();
    return t ? t->localEulerAngles() : Engine::Vector3();
}

void TweenRotationTo::SetValue(const Engine::Vector3& v) {
    if (Engine::Transform* t = cachedScript()) t->SetLocalEulerAngles(v);
}

void TweenRotationTo::OnUpdate(float factor) {
    if (!quaternionLerp) {
        QvTweenerToVector3<Engine::Transform>::OnUpdate(factor);
        return;
    }
    // Both ends are converted from Euler angles on each update, so a change to `to` during the
    // tween counts from the next update on.
    if (Engine::Transform* t = cachedScript())
        t->SetLocalRotation(Engine::Quaternion::Slerp(Engine::Quaternion::Euler(from()), Engine::Quaternion::Euler(to), factor));
}

}  // namespace QvTool
