/*
 * Makes the audio classes known to TypeRegistry, then installs the audio loaders and the
 * frame-phase handlers that drive playback.
 */
#include "Engine/EngineTypes.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioLoaders.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {

void RegisterAudioTypes() {
    TypeRegistry::Register<AudioClip>();
    TypeRegistry::Register<AudioSource>();
    TypeRegistry::Register<AudioListener>();
    AudioLoaders::Install();
    AudioSystem::Install();
}

}  // namespace Engine
