#pragma once
// KeepParticleShapeWithCanvas: sizes a particle system's emission shape to its canvas, so an effect
// covers the screen whatever the resolution: shape scale = (canvas width * factorScale.x * canvas
// scale x, canvas height * factorScale.y * canvas scale y, 0).
//
// When it starts it fills `rootCanvas` from its parents and `particle` from its object and below,
// disables itself when either is still missing, and (without resizeOnEnable) refreshes once after
// `delayOnRefresh` frames, when the layout has settled. With resizeOnEnable it refreshes so after
// every enabling instead. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/UI/Canvas.h"

namespace QvTool {

class KeepParticleShapeWithCanvas : public Engine::Behaviour {
    ENGINE_TYPE(KeepParticleShapeWithCanvas, "QvTool.KeepParticleShapeWithCanvas", Engine::Behaviour)
public:
    Engine::Ref<Engine::Canvas> rootCanvas;
    Engine::Ref<Engine::ParticleSystem> particle;
    Engine::Vector2 factorScale = Engine::Vector2::one();
    bool resizeOnEnable = false;
    int delayOnRefresh = 2;

    /// Refresh after delayOnRefresh frames (skipped when this component is gone by then).
    void DelayRefresh();
    /// Applies the canvas size now; nothing while the canvas or the particle system is missing.
    void Refresh();

    static void Reflect(Engine::Reflector<KeepParticleShapeWithCanvas>& r);

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace QvTool
