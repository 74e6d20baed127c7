/*
 * Builds a UI mesh from the live particles of the ParticleSystem on the same object. LateUpdate
 * marks the vertices dirty, and OnPopulateMesh then refills the mesh from the particles as they
 * stand when it runs. Only m_hadParticles is kept here from one frame to the next.
 */
#include "Engine/Particles/ParticleSystemGraphic.h"

#include <cmath>

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void ParticleSystemGraphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const ParticleSystem* ps = GetComponent<ParticleSystem>();
    if (!ps) return;
    const bool world = ps->main.simulationSpace == ParticleSystemSimulationSpace::World;
    const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    static const Vector2 kCorners[4] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    static const Vector2 kUVs[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    for (const Particle& p : ps->particles()) {
        Vector3 centre = ps->ParticlePosition(p);
        // Only the centre is converted. Size and rotation are used as they are, so a world-space
        // particle of size 2 spans two local units.
        if (world) centre = toLocal.MultiplyPoint3x4(centre);
        const Vector3 size = ps->ParticleSize(p);
        const Color32 colour(ps->ParticleColor(p) * color());
        const float c = std::cos(p.rotation3D.z), s = std::sin(p.rotation3D.z);
        const int base = vh.currentVertCount();
        for (int i = 0; i < 4; ++i) {
            const float x = kCorners[i].x * size.x, y = kCorners[i].y * size.y;
            vh.AddVert(Vector3(centre.x + x * c - y * s, centre.y + x * s + y * c, 0.0f), colour, kUVs[i]);
        }
        vh.AddTriangle(base, base + 1, base + 2);
        vh.AddTriangle(base + 2, base + 3, base);
    }
}

void ParticleSystemGraphic::LateUpdate() {
    const ParticleSystem* ps = GetComponent<ParticleSystem>();
    const bool hasParticles = ps && ps->particleCount() > 0;
    // The flag from the previous frame forces one more rebuild after the last particle dies;
    // without it the old quads would stay in the mesh.
    if (hasParticles || m_hadParticles) SetVerticesDirty();
    m_hadParticles = hasParticles;
}

}  // namespace Engine
