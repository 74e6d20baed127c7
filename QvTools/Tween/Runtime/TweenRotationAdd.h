#pragma once
// TweenRotationAdd: tweens its transform's local Euler angles from those it holds when created by
// `addValue` (per component, or by clamped spherical interpolation with quaternionLerp).

#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Core/QvTweenerAdd.h"

namespace QvTool {

class TweenRotationAdd : public QvTweenerAddVector3<Engine::Transform> {
    ENGINE_TYPE(TweenRotationAdd, "QvTool.TweenRotationAdd", QvTweenerAddVector3<Engine::Transform>)
public:
    bool quaternionLerp = false;

    Engine::Vector3 value() override;
    void SetValue(const Engine::Vector3& v) override;

    /// Fields "addValue", "quaternionLerp".
    static void Reflect(Engine::Reflector<TweenRotationAdd>& r);

protected:
    void OnUpdate(float factor) override;
};

}  // namespace QvTool
