#pragma once
// TweenRectTransform: blends its target rectangle from `from`'s world position, local scale, size
// and world rotation to `to`'s (position, scale and size unclamped, rotation by clamped spherical
// interpolation). Without `from` or `to` it changes nothing.

#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "QvTools/Tween/Core/QvTweener1.h"

namespace QvTool {

class TweenRectTransform : public QvTweener1<Engine::RectTransform> {
    ENGINE_TYPE(TweenRectTransform, "QvTool.TweenRectTransform", QvTweener1<Engine::RectTransform>)
public:
    Engine::Ref<Engine::RectTransform> from;
    Engine::Ref<Engine::RectTransform> to;

    /// Fields "from", "to".
    static void Reflect(Engine::Reflector<TweenRectTransform>& r);

protected:
    void OnUpdate(float factor) override;
};

}  // namespace QvTool
