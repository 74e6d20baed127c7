/*
 * Starts parms on enable; a disable calls FadeOut only for a looping sound, so a one-shot gets no
 * stop here.
 */
#include "QvTools/Sound/Action/OnEnablePlaySound.h"

namespace QvTool {

void OnEnablePlaySound::OnEnable() { parms.Play(); }

void OnEnablePlaySound::OnDisable() {
    if (parms.soundIsLoop && fadeoutOnDisable) parms.FadeOut(0.0f);
}

void OnEnablePlaySound::Reflect(Engine::Reflector<OnEnablePlaySound>& r) {
    r.Field("fadeoutOnDisable", &OnEnablePlaySound::fadeoutOnDisable);
}

}  // namespace QvTool
