#pragma once
// TweenScaleTo: tweens its transform's local scale from the one it holds when it starts to `to`.

#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Core/QvTweenerTo.h"

namespace QvTool {

class TweenScaleTo : public QvTweenerToVector3<Engine::Transform> {
    ENGINE_TYPE(TweenScaleTo, "QvTool.TweenScaleTo", QvTweenerToVector3<Engine::Transform>)
public:
    Engine::Vector3 value() override;
    void SetValue(const Engine::Vector3& v) override;

    /// Field "to".
    static void Reflect(Engine::Reflector<TweenScaleTo>& r);
};

}  // namespace QvTool
