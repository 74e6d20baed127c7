/*
 * Null-checked setters for a particle system's emission switch, start rotation and start size,
 * which also keep the single-value rotation and size in step while the 3-D forms are off.
 */
#include "QvTools/Tools/Extension/QvExtensionParticle.h"

#include "Engine/Particles/ParticleSystem.h"

namespace QvTool::QvExtension {

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
}  // namespace

void SetEmit(Engine::ParticleSystem* particleSystem, bool isEmit) {
    if (particleSystem) particleSystem->emission.enabled = isEmit;
}

void SetStartRotationX(Engine::ParticleSystem* particle, float angel) {
    if (particle) particle->main.startRotationX = angel * kDegreesToRadians;
}

void SetStartRotationY(Engine::ParticleSystem* particle, float angel) {
    if (particle) particle->main.startRotationY = angel * kDegreesToRadians;
}

void SetStartRotationZ(Engine::ParticleSystem* particle, float angel) {
    if (!particle) return;
    // Converted and stored first, because the line below copies the stored radians: 90 degrees
    // gives about 1.5708 in both fields.
    particle->main.startRotationZ = angel * kDegreesToRadians;
    if (!particle->main.startRotation3D) particle->main.startRotation = particle->main.startRotationZ;
}

void SetStartSizeX(Engine::ParticleSystem* particle, float size) {
    if (!particle) return;
    // The 3-D flag is read only at this call; switching it later does not copy the value over.
    particle->main.startSizeX = size;
    if (!particle->main.startSize3D) particle->main.startSize = size;
}

void SetStartSizeY(Engine::ParticleSystem* particle, float size) {
    if (particle) particle->main.startSizeY = size;
}

void SetStartSizeZ(Engine::ParticleSystem* particle, float size) {
    if (particle) particle->main.startSizeZ = size;
}

}  // namespace QvTool::QvExtension
