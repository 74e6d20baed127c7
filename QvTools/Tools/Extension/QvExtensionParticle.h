#pragma once
// Particle-system helpers: emission on and off, and the main module's start rotation and size per
// axis as constants. A missing system is skipped silently. Main thread only.
//
// As in the module itself, the z rotation is the rotation a 2-D particle turns by and the x size is
// the size used on every axis: without startRotation3D, SetStartRotationZ also sets startRotation;
// without startSize3D, SetStartSizeX also sets startSize. The other axes only store their value
// until the 3-D form is switched on.

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace QvTool::QvExtension {

/// Switches the emission module on or off; particles already emitted live on.
void SetEmit(Engine::ParticleSystem* particleSystem, bool isEmit);

/// Sets that axis's start rotation to `angel` degrees (stored in radians).
void SetStartRotationX(Engine::ParticleSystem* particle, float angel);
void SetStartRotationY(Engine::ParticleSystem* particle, float angel);
void SetStartRotationZ(Engine::ParticleSystem* particle, float angel);

/// Sets that axis's start size to `size`.
void SetStartSizeX(Engine::ParticleSystem* particle, float size);
void SetStartSizeY(Engine::ParticleSystem* particle, float size);
void SetStartSizeZ(Engine::ParticleSystem* particle, float size);

}  // namespace QvTool::QvExtension
