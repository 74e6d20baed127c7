/*
 * Turns the particles of the ParticleSystem on the same object into one draw command of
 * camera-facing quads, and reports the box they fill. Both methods read the particles afresh and
 * place them through WorldPosition, so they agree on where local-space particles are. Corners are
 * projected to device points here, which ties the vertices to the camera passed in.
 */
#include "Engine/Particles/ParticleSystemRenderer.h"

#include <cmath>

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {

/// Where a particle is in the world: local-space particles follow the object.
Vector3 WorldPosition(const ParticleSystem& ps, const Particle& p) {
    const Vector3 position = ps.ParticlePosition(p);
    if (ps.main.simulationSpace == ParticleSystemSimulationSpace::World) return position;
    return ps.transform()->localToWorldMatrix().MultiplyPoint3x4(position);
}

}  // namespace

Bounds ParticleSystemRenderer::bounds() const {
    const ParticleSystem* ps = GetComponent<ParticleSystem>();
    if (!ps || ps->particleCount() == 0) return Bounds(transform()->position(), Vector3::zero());
    // Starts at a particle rather than at the origin, which would otherwise be drawn into the box.
    Bounds b(WorldPosition(*ps, ps->particles().front()), Vector3::zero());
    for (const Particle& p : ps->particles()) {
        const Vector3 centre = WorldPosition(*ps, p);
        const Vector3 half = ps->ParticleSize(p) * 0.5f;
        b.Encapsulate(centre - half);
        b.Encapsulate(centre + half);
    }
    return b;
}

void ParticleSystemRenderer::BuildDrawCommands(DrawList& list, const Camera& camera) const {
    const ParticleSystem* ps = GetComponent<ParticleSystem>();
    if (!ps || ps->particleCount() == 0) return;
    const Material* mat = sharedMaterial();
    const Texture2D* texture = mat ? mat->mainTexture() : nullptr;
    const Color tint = mat ? mat->color : Color::white();

    // The camera's right and up in the world, so every quad faces it.
    const Matrix4x4 toWorld = camera.cameraToWorldMatrix();
    // Normalizing drops any scale in the camera's matrix, so particle sizes stay in world units.
    const Vector3 right = Vector3::Normalize(toWorld.MultiplyVector(Vector3::right()));
    const Vector3 up = Vector3::Normalize(toWorld.MultiplyVector(Vector3::up()));
    static const Vector2 kCorners[4] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
    static const Vector2 kUVs[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};

    DrawCommand command;
    command.texture = texture;
    for (const Particle& p : ps->particles()) {
        const Vector3 centre = WorldPosition(*ps, p);
        const Vector3 size = ps->ParticleSize(p);
        const Color32 colour(ps->ParticleColor(p) * tint);
        const float c = std::cos(p.rotation3D.z), s = std::sin(p.rotation3D.z);
        DrawVertex quad[4];
        bool visible = true;
        for (int i = 0; i < 4 && visible; ++i) {
            const float x = kCorners[i].x * size.x, y = kCorners[i].y * size.y;
            // The corner is turned in the camera's plane before it is placed. With size 1 and a
            // quarter turn (c = 0, s = 1), corner (-0.5, 0.5) goes to (-0.5, -0.5), which is
            // counter-clockwise.
            const Vector3 world = centre + right * (x * c - y * s) + up * (x * s + y * c);
            const Vector3 d = camera.WorldToDevicePoint(world);
            // One corner outside the near to far range drops the whole particle, as quads are not
            // clipped. The loop then ends early and leaves quad partly filled, so it must not be
            // appended.
            visible = d.z >= camera.nearClipPlane && d.z <= camera.farClipPlane;
            const Vector2 uv = mat ? Vector2(Vector2::Scale(kUVs[i], mat->mainTextureScale) + mat->mainTextureOffset) : kUVs[i];
            quad[i] = {Vector2(d.x, d.y), colour, DeviceUV(uv)};
        }
        if (!visible) continue;
        // Taken before the four vertices are appended, so indices point at this quad: the second
        // one has base 4 and gives 4, 5, 6, 6, 7, 4.
        const int base = static_cast<int>(command.vertices.size());
        for (const DrawVertex& v : quad) command.vertices.push_back(v);
        for (int i : {0, 1, 2, 2, 3, 0}) command.indices.push_back(base + i);
    }
    if (!command.vertices.empty()) list.Add(std::move(command));
}

}  // namespace Engine
