/*
 * Runs a music change in two steps joined by a time stamp: entering records the real time and
 * starts the fade-out, and updates wait until that time has passed before starting the new track.
 */
#include "QvTools/Fsm/Actions/Sound/MusicSwitch.h"

#include "QvTools/Fsm/Core/FsmTimerUtils.h"
#include "QvTools/Sound/Core/SoundManager.h"

namespace QvTool::Fsm::Actions {

void MusicSwitch::OnEnter() {
    fadeParam = FsmTimerUtils::Realtime();
    SwitchOut();
}

void MusicSwitch::OnUpdate() {
    // Entered at 10.0 with a fade-out of 2.5, this returns until the clock reads 12.5; with 0 the
    // difference is never below it, so the first update goes on.
    if (finished || FsmTimerUtils::Realtime() - fadeParam < fadeOutCurrent.Value()) return;
    SwitchIn();
    Finish();
}

void MusicSwitch::SwitchOut() {
    const float fadeOut = fadeOutCurrent.Value();
    if (fadeOut > 0.0f) SoundManager::FadeMusic(fadeOut, 0.0f, false);
}

void MusicSwitch::SwitchIn() {
    // OnUpdate still calls Finish after this return.
    if (musicName.IsNone()) return;
    if (!fadeInTime.IsNone() && fadeInTime.Value() > 0.0f)
        SoundManager::FadeInMusic(musicName.Value(), fadeInTime.Value(), loopMusic.Value());
    else
        SoundManager::PlayMusic(musicName.Value(), loopMusic.Value());
}

void MusicSwitch::Reflect(Engine::Reflector<MusicSwitch>& r) {
    r.Field("musicName", &MusicSwitch::musicName)
        .Field("fadeOutCurrent", &MusicSwitch::fadeOutCurrent)
        .Field("fadeInTime", &MusicSwitch::fadeInTime)
        .Field("loopMusic", &MusicSwitch::loopMusic);
}

}  // namespace QvTool::Fsm::Actions
