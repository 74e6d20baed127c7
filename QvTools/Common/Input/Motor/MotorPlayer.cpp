/*
 * Holds the settings of one linear rumble and hands them to the shared MotorManager, which does
 * the timing and talks to the pad.
 */
#include "QvTools/Common/Input/Motor/MotorPlayer.h"

#include "Engine/Core/Reflector.h"
#include "QvTools/Common/Input/Motor/MotorManager.h"

namespace QvTool {

void MotorPlayer::OnEnable() {
    if (playOnEnable) DoPlay();
}

void MotorPlayer::DoPlay() {
    // The counter belongs to the manager, so a rumble goes on after this component is disabled,
    // and a second player replaces it instead of blending with it.
    MotorManager::instance()->Begin(startLowFrequency, toLowFrequency, startHighFrequency, toHighFrequency, time, isPulse,
                                    ignoreTime);
}

void MotorPlayer::Reflect(Engine::Reflector<MotorPlayer>& r) {
    r.Field("startLowFrequency", &MotorPlayer::startLowFrequency)
        .Field("toLowFrequency", &MotorPlayer::toLowFrequency)
        .Field("startHighFrequency", &MotorPlayer::startHighFrequency)
        .Field("toHighFrequency", &MotorPlayer::toHighFrequency)
        .Field("time", &MotorPlayer::time)
        .Field("isPulse", &MotorPlayer::isPulse)
        .Field("ignoreTime", &MotorPlayer::ignoreTime)
        .Field("playOnEnable", &MotorPlayer::playOnEnable);
}

}  // namespace QvTool
