/*
 * Hands the particle component classes to the engine's type registry, one Register call per class,
 * all from a single function. A class added to this group needs its own line in that function,
 * which has to run before code that relies on these registrations.
 */
#include "QvTools/QvToolsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "QvTools/Common/Particle/ArrayRandomActive.h"
#include "QvTools/Common/Particle/Ef_Particle.h"
#include "QvTools/Common/Particle/KeepParticleShapeWithCanvas.h"
#include "QvTools/Common/Particle/KeepParticleShapeWithRectTransform.h"
#include "QvTools/Common/Particle/ProjectedShadowHelper.h"
#include "QvTools/Common/Particle/RandomFollowTransform.h"
#include "QvTools/Common/Particle/RandomWaitDoEvent.h"

namespace QvTool {

void RegisterParticleBehaviourTypes() {
    Engine::TypeRegistry::Register<Ef_Particle>();
    Engine::TypeRegistry::Register<KeepParticleShapeWithCanvas>();
    Engine::TypeRegistry::Register<KeepParticleShapeWithRectTransform>();
    Engine::TypeRegistry::Register<ProjectedShadowHelper>();
    Engine::TypeRegistry::Register<ArrayRandomActive>();
    Engine::TypeRegistry::Register<RandomFollowTransform>();
    Engine::TypeRegistry::Register<RandomWaitDoEvent>();
}

}  // namespace QvTool
