#pragma once
// MotorPlayer: plays a rumble ramp through MotorManager, on DoPlay or, with playOnEnable, when it
// is enabled. Main thread only.

#include "Engine/Core/Behaviour.h"

namespace QvTool {

class MotorPlayer : public Engine::Behaviour {
    ENGINE_TYPE(MotorPlayer, "QvTool.MotorPlayer", Engine::Behaviour)
public:
    float startLowFrequency = 0.2f;
    float toLowFrequency = 0.3f;
    float startHighFrequency = 0.2f;
    float toHighFrequency = 0.3f;
    float time = 1.0f;
    bool isPulse = false;
    /// Counts on the toolkit clock (else on scaled game time).
    bool ignoreTime = true;
    bool playOnEnable = false;

    void DoPlay();

    static void Reflect(Engine::Reflector<MotorPlayer>& r);

protected:
    void OnEnable() override;
};

}  // namespace QvTool
