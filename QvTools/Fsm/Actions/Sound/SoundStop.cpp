/*
 * Issues the stop or fade once on enter, then only counts time. The fade itself is carried out by
 * the player or SoundManager, and updates merely hold the action open for its length.
 */
#include "QvTools/Fsm/Actions/Sound/SoundStop.h"

#include <algorithm>

#include "QvTools/Fsm/Actions/Sound/_FsmVarSoundPlay.h"
#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Tools/Time/QvTime.h"

namespace QvTool::Fsm::Actions {

void SoundStop::OnEnter() {
    const float fade = fadeOutTime.Value();
    // A live player takes precedence; soundName is used only when there is none.
    if (SoundPlayer* player = _FsmVarSoundPlay::LivePlayer(soundPlay)) {
        if (fade > 0.0f) player->FadeOut(fade);
        else player->Stop();
    } else if (!soundName.empty()) {
        if (fade > 0.0f) SoundManager::FadeOutSound(soundName, fade, allOfName);
        else SoundManager::StopSound(soundName, allOfName);
    }
    // Comes after the stop or fade, since clearing first would lose the player that LivePlayer
    // returns.
    _FsmVarSoundPlay::Store(soundPlay, nullptr);
    paramFadeoutTime = 0.0f;
    if (fade <= 0.0f) DoFinished();
}

void SoundStop::OnUpdate() {
    if (finished) return;
    paramFadeoutTime += QvTime::deltaTime();
    // With a fade of 1 second and frames of 0.25, the fourth update finishes.
    if (paramFadeoutTime >= fadeOutTime.Value()) DoFinished();
}

float SoundStop::GetProgress() const {
    const float total = fadeOutTime.Value();
    // The cap covers a last frame that runs past the end: 1.2 of 1.0 seconds reports 1, while 0.5
    // of 2.0 reports 0.25.
    return total > 0.0f ? std::min(paramFadeoutTime / total, 1.0f) : 0.0f;
}

void SoundStop::DoFinished() { Finish(); }

void SoundStop::Reflect(Engine::Reflector<SoundStop>& r) {
    r.Field("soundPlay", &SoundStop::soundPlay)
        .Field("soundName", &SoundStop::soundName)
        .Field("allOfName", &SoundStop::allOfName)
        .Field("fadeOutTime", &SoundStop::fadeOutTime);
}

}  // namespace QvTool::Fsm::Actions
