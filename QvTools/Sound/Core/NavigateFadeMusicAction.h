#pragma once
// NavigateFadeMusicAction: one music navigation fade of the sound manager (a duck pushed on its
// music stack) that is applied and taken back exactly once each, whatever the number of calls.
// Value type; main thread only.

#include "Engine/Core/Reflector.h"

namespace QvTool {

struct NavigateFadeMusicAction {
    float fadeTime = 2.5f;
    float percent = 0.5f;
    bool pauseOnFadeDone = false;
    /// True between a PlayForward that pushed and the PlayBackward that popped.
    bool isFadeOn = false;

    static NavigateFadeMusicAction Default() { return {}; }

    /// When not on: pushes the fade (SoundManager::NavigateFadeMusic), turns on, true; else false.
    bool PlayForward();
    /// When on: turns off, pops the fade over its own time (BackFadeMusicVolume(-1)), true; else false.
    bool PlayBackward();

    /// Fields "fadeTime", "percent", "pauseOnFadeDone".
    static void Reflect(Engine::Reflector<NavigateFadeMusicAction>& r);
};

}  // namespace QvTool
