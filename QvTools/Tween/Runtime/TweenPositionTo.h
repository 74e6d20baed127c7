#pragma once
// TweenPositionTo: tweens its transform's position from the one it holds when it starts to `to`.

#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Core/QvTweenerTo.h"

namespace QvTool {

class TweenPositionTo : public QvTweenerToVector3<Engine::Transform> {
    ENGINE_TYPE(TweenPositionTo, "QvTool.TweenPositionTo", QvTweenerToVector3<Engine::Transform>)
public:
    bool worldSpace = false;

    Engine::Vector3 value() override;
    void SetValue(const Engine::Vector3& v) override;

    /// Fields "to", "worldSpace".
    static void Reflect(Engine::Reflector<TweenPositionTo>& r);
};

}  // namespace QvTool
