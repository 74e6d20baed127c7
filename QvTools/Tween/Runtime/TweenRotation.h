#pragma once
// TweenRotation: tweens its transform's local Euler angles (degrees) from `from` to `to`.
// Per component by default (350 to 10 turns 340 degrees the long way); with quaternionLerp the
// two angle sets become rotations joined by a clamped spherical interpolation (the short way).

#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Core/QvTweener2.h"

namespace QvTool {

class TweenRotation : public QvTweenerVector3<Engine::Transform> {
    ENGINE_TYPE(TweenRotation, "QvTool.TweenRotation", QvTweenerVector3<Engine::Transform>)
public:
    bool quaternionLerp = false;

    Engine::Vector3 value() override;
    void SetValue(const Engine::Vector3& v) override;
    Engine::Quaternion quation();
    void SetQuation(const Engine::Quaternion& q);

    /// Fields "from", "to", "quaternionLerp".
    static void Reflect(Engine::Reflector<TweenRotation>& r);

protected:
    void OnUpdate(float factor) override;
};

}  // namespace QvTool
