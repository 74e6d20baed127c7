/*
 * Fades one player by interpolating its volume each frame between two values fixed on enter. The
 * play serial taken on enter ties the fade to that one play.
 */
#include "QvTools/Fsm/Actions/Sound/SoundFadeTo.h"

#include <algorithm>

#include "QvTools/Fsm/Actions/Sound/_FsmVarSoundPlay.h"
#include "QvTools/Sound/Core/SoundManager.h"
#include "QvTools/Tools/Time/QvTime.h"

namespace QvTool::Fsm::Actions {

void SoundFadeTo::OnEnter() {
    SoundPlayer* player = _FsmVarSoundPlay::LivePlayer(soundPlay);
    sp = player;
    if (fadeTime.Value() <= 0.0f || !player) {
        Finish();
        return;
    }
    m_spSerial = player->playSerial();
    // Reset here so that entering again starts a full fade.
    timeParam = 0.0f;
    volStart = player->AudioVolume();
    // Computed once, so later changes to the external volume do not move the goal: 0.5 x 0.8 gives
    // 0.4.
    volTo = volume.Value() * SoundManager::ExternalSoundVolume();
}

void SoundFadeTo::OnUpdate() {
    const float total = fadeTime.Value();
    if (finished || timeParam >= total) return;
    SoundPlayer* player = sp.Get();
    if (!player || player->playSerial() != m_spSerial) {
        // The play ended (the pooled player may already serve another sound): nothing left to fade.
        Finish();
        return;
    }
    timeParam += QvTime::deltaTime();
    // From 1.0 to 0.4 over 2 seconds, 0.5 seconds in gives 1.0 - 0.6 x 0.25 = 0.85. The clamp
    // keeps a long last frame from overshooting volTo.
    player->SetVolume(volStart + (volTo - volStart) * std::clamp(timeParam / total, 0.0f, 1.0f));
    if (timeParam >= total) Finish();
}

void SoundFadeTo::Reflect(Engine::Reflector<SoundFadeTo>& r) {
    r.Field("soundPlay", &SoundFadeTo::soundPlay).Field("fadeTime", &SoundFadeTo::fadeTime).Field("volume", &SoundFadeTo::volume);
}

}  // namespace QvTool::Fsm::Actions
