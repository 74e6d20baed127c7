#pragma once
// TweenScale: tweens its transform's local scale from `from` to `to`.

#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Core/QvTweener2.h"

namespace QvTool {

class TweenScale : public QvTweenerVector3<Engine::Transform> {
    ENGINE_TYPE(TweenScale, "QvTool.TweenScale", QvTweenerVector3<Engine::Transform>)
public:
    Engine::Vector3 value() override;
    void SetValue(const Engine::Vector3& v) override;

    /// Fields "from", "to".
    static void Reflect(Engine::Reflector<TweenScale>& r);
};

}  // namespace QvTool
