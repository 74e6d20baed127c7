#pragma once
// AudioListener: where positioned sources are heard from; its transform's right() is the right ear.
//
// current() is the listener on the main camera's object when that one is enabled, else the first
// enabled listener (in the order they were enabled); nullptr when there is none, and then
// positioned sources mix as if heard from their own place (no roll-off, centred). Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"

namespace Engine {

class AudioListener : public Behaviour {
    ENGINE_TYPE(AudioListener, "Engine.AudioListener", Behaviour)
public:
    static AudioListener* current();

    static void Reflect(Reflector<AudioListener>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
