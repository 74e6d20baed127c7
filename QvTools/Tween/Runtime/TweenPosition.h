#pragma once
// TweenPosition: tweens its transform's position, world or local, from `from` to `to`.

#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Core/QvTweener2.h"

namespace QvTool {

class TweenPosition : public QvTweenerVector3<Engine::Transform> {
    ENGINE_TYPE(TweenPosition, "QvTool.TweenPosition", QvTweenerVector3<Engine::Transform>)
public:
    bool worldSpace = false;

    Engine::Vector3 value() override;
    void SetValue(const Engine::Vector3& v) override;

    /// The point from the parent's space to world space; the point itself without a parent.
    Engine::Vector3 TransformPoint(const Engine::Vector3& localPos);
    /// The inverse of TransformPoint.
    Engine::Vector3 InverseTransformPoint(const Engine::Vector3& worldPos);

    /// Fields "from", "to", "worldSpace".
    static void Reflect(Engine::Reflector<TweenPosition>& r);
};

}  // namespace QvTool
