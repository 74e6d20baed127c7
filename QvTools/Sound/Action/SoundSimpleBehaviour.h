#pragma once
// SoundSimpleBehaviour: the base of the components that play one sound description, `parms`.
// Its operations forward to the description (see SoundParams). Main thread only.

#include "Engine/Core/Behaviour.h"
#include "QvTools/Sound/Core/SoundParams.h"

namespace QvTool {

class SoundSimpleBehaviour : public Engine::Behaviour {
    ENGINE_TYPE(SoundSimpleBehaviour, "QvTool.SoundSimpleBehaviour", Engine::Behaviour)
public:
    SoundParams parms;

    /// parms.Play() without a finish callback.
    void Play();
    /// parms.Stop().
    virtual void Stop();
    void FadeOut(float time);
    void FadeVolume(float toVolume, float time);
    void FadePercent(float percent, float time);

    /// Field "parms"; methods "Play", "Stop", "FadeOut".
    static void Reflect(Engine::Reflector<SoundSimpleBehaviour>& r);
};

}  // namespace QvTool
