/*
 * Passes each operation straight on to parms and keeps no state besides it. Stop is virtual so
 * that a subclass with pending work, such as RatePlaySound, can end that work as well.
 */
#include "QvTools/Sound/Action/SoundSimpleBehaviour.h"

namespace QvTool {

void SoundSimpleBehaviour::Play() { parms.Play(); }

void SoundSimpleBehaviour::Stop() { parms.Stop(); }

void SoundSimpleBehaviour::FadeOut(float time) { parms.FadeOut(time); }

void SoundSimpleBehaviour::FadeVolume(float toVolume, float time) { parms.FadeToVolume(toVolume, time); }

void SoundSimpleBehaviour::FadePercent(float percent, float time) { parms.FadeToPercent(percent, time); }

void SoundSimpleBehaviour::Reflect(Engine::Reflector<SoundSimpleBehaviour>& r) {
    r.Field("parms", &SoundSimpleBehaviour::parms)
        .Method("Play", &SoundSimpleBehaviour::Play)
        .Method("Stop", &SoundSimpleBehaviour::Stop)
        .Method("FadeOut", &SoundSimpleBehaviour::FadeOut);
}

}  // namespace QvTool
