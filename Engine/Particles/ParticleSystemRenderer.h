#pragma once
// ParticleSystemRenderer: draws the particles of the ParticleSystem on its object as quads facing the
// camera, sorted with the sprites by the renderer keys.
//
// Each particle is a square of its x/y size in world units, turned by its z rotation about the view
// axis, coloured by its colour times the material colour and textured with the material's main
// texture (solid colour without one). Particles behind the camera or beyond its far plane are left
// out. Oldest particles draw first. With no particle system it draws nothing. Main thread only.

#include "Engine/Render/Renderer.h"

namespace Engine {

class ParticleSystemRenderer : public Renderer {
    ENGINE_TYPE(ParticleSystemRenderer, "Engine.ParticleSystemRenderer", Renderer)
public:
    Bounds bounds() const override;
    void BuildDrawCommands(DrawList& list, const Camera& camera) const override;
};

}  // namespace Engine
