#pragma once
// TweenFOV: tweens a camera's field of view (degrees) from `from` to `to`.

#include "Engine/Render/Camera.h"
#include "QvTools/Tween/Core/QvTweener2.h"

namespace QvTool {

class TweenFOV : public QvTweenerFloat<Engine::Camera> {
    ENGINE_TYPE(TweenFOV, "QvTool.TweenFOV", QvTweenerFloat<Engine::Camera>)
public:
    float value() override;
    void SetValue(const float& v) override;

    /// QvTweener::Begin on `go` from the camera's current field of view to `to`; with a duration of
    /// 0 or less the end is set at once and the tweener is disabled. nullptr when none can be added.
    static TweenFOV* Begin(Engine::SceneObject* go, float duration, float to);

    /// Fields "from", "to".
    static void Reflect(Engine::Reflector<TweenFOV>& r);
};

}  // namespace QvTool
