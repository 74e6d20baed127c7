#pragma once
// TweenSlerpPositionTo: moves its transform in world space on an arc about the centre `offser`, from
// the world position it holds when it starts to `to` (as TweenSlerpPosition does between two given
// points).

#include "Engine/Scene/Transform.h"
#include "QvTools/Tween/Core/QvTweenerTo.h"

namespace QvTool {

class TweenSlerpPositionTo : public QvTweenerToVector3<Engine::Transform> {
    ENGINE_TYPE(TweenSlerpPositionTo, "QvTool.TweenSlerpPositionTo", QvTweenerToVector3<Engine::Transform>)
public:
    Engine::Vector3 offser;

    /// The world position.
    Engine::Vector3 value() override;
    void SetValue(const Engine::Vector3& v) override;

    /// offser := the current value.
    void SetCenterToCurrent() { offser = value(); }
    /// The point of the arc at `time` (clamped to 0..1).
    Engine::Vector3 CalcSlerp(float time);

    /// Fields "to", "offser".
    static void Reflect(Engine::Reflector<TweenSlerpPositionTo>& r);

protected:
    void OnUpdate(float factor) override { SetValue(CalcSlerp(factor)); }
};

}  // namespace QvTool
