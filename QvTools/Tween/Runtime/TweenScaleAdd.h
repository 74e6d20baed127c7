#pragma once
// TweenScaleAdd: tweens its transform's local scale from the one it holds when created by `addValue`.

#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Core/QvTweenerAdd.h"

namespace QvTool {

class TweenScaleAdd : public QvTweenerAddVector3<Engine::Transform> {
    ENGINE_TYPE(TweenScaleAdd, "QvTool.TweenScaleAdd", QvTweenerAddVector3<Engine::Transform>)
public:
    Engine::Vector3 value() override;
    void SetValue(const Engine::Vector3& v) override;

    /// Field "addValue".
    static void Reflect(Engine::Reflector<TweenScaleAdd>& r);
};

}  // namespace QvTool
