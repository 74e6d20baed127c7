#pragma once
// TweenRotationTo: tweens its transform's local Euler angles from those it holds when it starts to `to`
// (per component, or by clamped spherical interpolation with quaternionLerp).

#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Core/QvTweenerTo.h"

namespace QvTool {

class TweenRotationTo : public QvTweenerToVector3<Engine::Transform> {
    ENGINE_TYPE(TweenRotationTo, "QvTool.TweenRotationTo", QvTweenerToVector3<Engine::Transform>)
public:
    bool quaternionLerp = false;

    Engine::Vector3 value() override;
    void SetValue(const Engine::Vector3& v) override;

    /// Fields "to", "quaternionLerp".
    static void Reflect(Engine::Reflector<TweenRotationTo>& r);

protected:
    void OnUpdate(float factor) override;
};

}  // namespace QvTool
