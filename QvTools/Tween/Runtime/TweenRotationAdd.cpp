/*
 * Drives a transform's local rotation for an additive tween: the base class's update handles the
 * per-component case, while quaternionLerp blends two orientations and writes the result straight
 * to the transform, bypassing SetValue.
 */
#include "QvTools/Tween/Runtime/TweenRotationAdd.h"

namespace QvTool {

void TweenRotationAdd::Reflect(Engine::Reflector<TweenRotationAdd>& r) {
    r.Field("addValue", &TweenRotationAdd::addValue).Field("quaternionLerp", &TweenRotationAdd::quaternionLerp);
}

Engine::Vector3 TweenRotationAdd::value() {
    Engine::Transform* t = cachedScript();
    return t ? t->localEulerAngles() : Engine::Vector3();
}

void TweenRotationAdd::SetValue(const Engine::Vector3& v) {
    if (Engine::Transform* t = cachedScript()) t->SetLocalEulerAngles(v);
}

void TweenRotationAdd::OnUpdate(float factor) {
    if (!quaternionLerp) {
        QvTweenerAddVector3<Engine::Transform>::OnUpdate(factor);
        return;
    }
    // As orientations, Euler angles of 0 and 360 degrees are the same, so whole turns in addValue
    // are lost here; the per-component branch keeps them as numbers.
    if (Engine::Transform* t = cachedScript())
        t->SetLocalRotation(Engine::Quaternion::Slerp(Engine::Quaternion::Euler(from()), Engine::Quaternion::Euler(to()), factor));
}

}  // namespace QvTool
