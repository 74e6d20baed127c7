/*
 * Hands the fade to SoundManager and finishes in the same call, so the action does not wait for
 * the fade: with fadeTime 2.5 it is done at once.
 */
#include "QvTools/Fsm/Actions/Sound/MusicFadeTo.h"

#include "QvTools/Sound/Core/SoundManager.h"

namespace QvTool::Fsm::Actions {

void MusicFadeTo::OnEnter() {
    SoundManager::FadeMusic(fadeTime.Value(), percent.Value(), pauseOnFadeDone.Value());
    Finish();
}

void MusicFadeTo::Reflect(Engine::Reflector<MusicFadeTo>& r) {
    r.Field("fadeTime", &MusicFadeTo::fadeTime)
        .Field("percent", &MusicFadeTo::percent)
        .Field("pauseOnFadeDone", &MusicFadeTo::pauseOnFadeDone);
}

}  // namespace QvTool::Fsm::Actions
