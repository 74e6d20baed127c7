/*
 * Turns two settings into calls on SoundManager: navigateFade selects the channels and isPositive
 * the direction. Everything happens on enter, without waiting for the fades.
 */
#include "QvTools/Fsm/Actions/Sound/VolumeNavigateFade.h"

#include "QvTools/Sound/Core/SoundManager.h"

namespace QvTool::Fsm::Actions {

void VolumeNavigateFade::OnEnter() {
    const bool positive = isPositive.Value();
    // Each test excludes only the opposite channel, so Both passes the two of them. Both with
    // isPositive false calls BackMusic, then BackSound.
    if (navigateFade != NavigateFadeType::Sound) positive ? PositiveMusic() : BackMusic();
    if (navigateFade != NavigateFadeType::Music) positive ? PositiveSound() : BackSound();
    Finish();
}

void VolumeNavigateFade::PositiveMusic() { SoundManager::NavigateFadeMusic(fadeTime.Value(), percent.Value(), false); }

void VolumeNavigateFade::PositiveSound() { SoundManager::NavigateFadeSound(fadeTime.Value(), percent.Value()); }

// Going back takes only a time; percent matters solely in the positive direction.
void VolumeNavigateFade::BackMusic() { SoundManager::BackFadeMusicVolume(fadeTime.Value()); }

void VolumeNavigateFade::BackSound() { SoundManager::BackFadeSoundVolume(fadeTime.Value()); }

void VolumeNavigateFade::Reflect(Engine::Reflector<VolumeNavigateFade>& r) {
    r.Field("navigateFade", &VolumeNavigateFade::navigateFade)
        .Field("isPositive", &VolumeNavigateFade::isPositive)
        .Field("fadeTime", &VolumeNavigateFade::fadeTime)
        .Field("percent", &VolumeNavigateFade::percent);
}

}  // namespace QvTool::Fsm::Actions
