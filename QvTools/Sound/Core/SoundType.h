#pragma once
// SoundType: what a sound description (SoundParams) plays.

#include "Engine/Core/EnumTraits.h"

namespace QvTool {

enum class SoundType {
    /// A clip of the sound manager, by name.
    Normal = 0,
    /// A random clip of one of the manager's random groups, by group name.
    RandomSounds = 1,
    /// A clip by name that stops every other sound and pauses the music while it plays.
    PlayAndPauseMusic = 2,
    /// An audio source placed in the scene.
    AudioSource = 3,
};

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::SoundType, Normal, RandomSounds, PlayAndPauseMusic, AudioSource)
