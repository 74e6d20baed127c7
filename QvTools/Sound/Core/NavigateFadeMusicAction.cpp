/*
 * Guards one push and one pop on the manager's music duck stack with the flag isFadeOn. The pop
 * removes whatever entry is on top, so when several actions overlap they have to be taken back in
 * the reverse order of their PlayForward calls.
 */
#include "QvTools/Sound/Core/NavigateFadeMusicAction.h"

#include "QvTools/Sound/Core/SoundManager.h"

namespace QvTool {

bool NavigateFadeMusicAction::PlayForward() {
    if (isFadeOn) return false;
    SoundManager::NavigateFadeMusic(fadeTime, percent, pauseOnFadeDone);
    isFadeOn = true;
    return true;
}

bool NavigateFadeMusicAction::PlayBackward() {
    if (!isFadeOn) return false;
    isFadeOn = false;
    SoundManager::BackFadeMusicVolume(-1.0f);
    return true;
}

void NavigateFadeMusicAction::Reflect(Engine::Reflector<NavigateFadeMusicAction>& r) {
    r.Field("fadeTime", &NavigateFadeMusicAction::fadeTime)
        .Field("percent", &NavigateFadeMusicAction::percent)
        .Field("pauseOnFadeDone", &NavigateFadeMusicAction::pauseOnFadeDone);
}

}  // namespace QvTool
