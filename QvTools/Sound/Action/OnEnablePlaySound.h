#pragma once
// OnEnablePlaySound: plays its description each time it is enabled; a looping description fades
// out (over its own fade-out time) when the component is disabled, with `fadeoutOnDisable`.
// Main thread only.

#include "QvTools/Sound/Action/SoundSimpleBehaviour.h"

namespace QvTool {

class OnEnablePlaySound : public SoundSimpleBehaviour {
    ENGINE_TYPE(OnEnablePlaySound, "QvTool.OnEnablePlaySound", SoundSimpleBehaviour)
public:
    bool fadeoutOnDisable = true;

    bool IsLoop() const { return parms.soundIsLoop; }

    /// Field "fadeoutOnDisable".
    static void Reflect(Engine::Reflector<OnEnablePlaySound>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace QvTool
