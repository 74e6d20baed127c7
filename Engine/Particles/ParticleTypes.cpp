#include "Engine/EngineTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Particles/ParticleSystemGraphic.h"
#include "Engine/Particles/ParticleSystemRenderer.h"
#include "Engine/Render/Projector.h"
#include "Engine/Time/FrameLoop.h"
#include "Engine/Time/Time.h"

namespace Engine {

void RegisterParticleTypes() {
    TypeRegistry::Register<ParticleSystem>();
    TypeRegistry::Register<ParticleSystemRenderer>();
    TypeRegistry::Register<ParticleSystemGraphic>();
    TypeRegistry::Register<Projector>();
    // Phase handlers survive FrameLoop::Reset, so the stepping is added once however often types are registered.
    static const bool stepping = [] {
        FrameLoop::AddPhaseHandler(FramePhase::Animation, [] { ParticleSystem::StepAll(Time::deltaTime); });
        return true;
    }();
    (void)stepping;
}

}  // namespace Engine
