/*
 * Maps a control's type number to the manager's getter, setter and event, so a control needs no
 * switch of its own for them. The three switches must agree on the mapping; a number other than
 * Master or Sound falls to music in each.
 */
#include "QvTools/Sound/Action/Volume/VolumeLevel.h"

#include <cmath>

#include "QvTools/Sound/Core/SoundManager.h"

namespace QvTool::VolumeLevel {

float Get(int type, bool real) {
    switch (type) {
        case Master: return SoundManager::masterVolume();
        case Sound: return real ? SoundManager::RealSoundVolume() : SoundManager::soundVolume();
        default: return real ? SoundManager::RealMusicVolume() : SoundManager::musicVolume();
    }
}

void Set(int type, float value) {
    switch (type) {
        case Master: SoundManager::SetMasterVolume(value); break;
        case Sound: SoundManager::SetSoundVolume(value); break;
        default: SoundManager::SetMusicVolume(value); break;
    }
}

Engine::Event<float>& EventOf(int type) {
    switch (type) {
        case Master: return SoundManager::eventOnMasterVolume;
        case Sound: return SoundManager::eventOnSoundVolume;
        default: return SoundManager::eventOnMusicVolume;
    }
}

std::string PercentText(float value) {
    // Single precision on purpose: 0.3f x 100 is 30.0000019, which shows as 31.
    const float percent = value * 100.0f;
    // Rounding up keeps a level just above 0 from reading as silent: 0.001 gives 0.1 and shows as
    // 1%.
    return std::to_string(static_cast<int>(std::ceil(percent))) + "%";
}

}  // namespace QvTool::VolumeLevel
