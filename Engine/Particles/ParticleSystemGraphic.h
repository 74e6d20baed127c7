#pragma once
// ParticleSystemGraphic: draws the particles of the ParticleSystem on its object inside a canvas,
// in hierarchy order with the other graphics.
//
// The particles are read in the graphic's local space (canvas units; world-space particles are
// brought into it), each a quad of its x/y size turned by its z rotation, in its colour times
// color(), with uvs 0..1 of mainTexture(). The mesh is rebuilt in LateUpdate while there are
// particles, and once more when the last is gone. With no particle system it draws nothing. It is
// never a raycast target by default, so effects do not swallow clicks. Main thread only.

#include "Engine/UI/MaskableGraphic.h"

namespace Engine {

class ParticleSystemGraphic : public MaskableGraphic {
    ENGINE_TYPE(ParticleSystemGraphic, "Engine.ParticleSystemGraphic", MaskableGraphic)
public:
    ParticleSystemGraphic() { raycastTarget = false; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    void LateUpdate() override;

private:
    bool m_hadParticles = false;
};

}  // namespace Engine
