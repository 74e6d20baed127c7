#pragma once
// KeepParticleShapeWithRectTransform: sizes a particle system's emission shape to an interface
// rectangle: shape scale = (width * factorScale.x, height * factorScale.y, 0).
//
// When it starts it fills `particle` from its object and below, disables itself when `target` or
// `particle` is missing, and (without resizeOnEnable) refreshes once after `delayOnRefresh` frames.
// With resizeOnEnable it refreshes so after every enabling instead. CalcCurrent records the present
// ratio of the shape to the rectangle, so a later Refresh keeps the shape as it is. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/UI/RectTransform.h"

namespace QvTool {

class KeepParticleShapeWithRectTransform : public Engine::Behaviour {
    ENGINE_TYPE(KeepParticleShapeWithRectTransform, "QvTool.KeepParticleShapeWithRectTransform", Engine::Behaviour)
public:
    Engine::Ref<Engine::RectTransform> target;
    Engine::Ref<Engine::ParticleSystem> particle;
    Engine::Vector2 factorScale = Engine::Vector2::one();
    bool resizeOnEnable = false;
    int delayOnRefresh = 2;

    /// Refresh after delayOnRefresh frames (skipped when this component is gone by then).
    void DelayRefresh();
    /// Applies the rectangle's size now; nothing while the target or the particle system is missing.
    void Refresh();
    /// factorScale = shape scale / rectangle size, per axis; an axis whose size is 0 keeps its factor.
    void CalcCurrent();

    static void Reflect(Engine::Reflector<KeepParticleShapeWithRectTransform>& r);

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace QvTool
