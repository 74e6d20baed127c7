#pragma once
// TweenPositionAdd: tweens its transform's position from the one it holds when created by `addValue`.

#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Core/QvTweenerAdd.h"

namespace QvTool {

class TweenPositionAdd : public QvTweenerAddVector3<Engine::Transform> {
    ENGINE_TYPE(TweenPositionAdd, "QvTool.TweenPositionAdd", QvTweenerAddVector3<Engine::Transform>)
public:
    bool worldSpace = false;

    Engine::Vector3 value() override;
    void SetValue(const Engine::Vector3& v) override;

    /// Fields "addValue", "worldSpace".
    static void Reflect(Engine::Reflector<TweenPositionAdd>& r);
};

}  // namespace QvTool
