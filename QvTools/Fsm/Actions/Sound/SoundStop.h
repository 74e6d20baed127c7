#pragma once
// SoundStop: stops, or fades out over fadeOutTime, the live player held by soundPlay, else the
// sound manager's players of soundName (the first, or all with allOfName); then clears soundPlay.
// Without a fade it finishes on enter; with one it finishes once fadeOutTime of toolkit-clock time
// has passed.

#include <string>

#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"
#include "QvTools/Sound/Core/SoundPlayer.h"

namespace QvTool::Fsm::Actions {

class SoundStop : public FsmStateAction {
    ENGINE_TYPE(SoundStop, "QvTool.Fsm.Actions.SoundStop", FsmStateAction)
public:
    FsmScriptBehaviour<SoundPlayer> soundPlay;
    std::string soundName;
    bool allOfName = false;
    FsmFloat fadeOutTime = FsmFloat(0.0f);
    /// Run time: toolkit-clock seconds since enter.
    float paramFadeoutTime = 0.0f;

    void OnEnter() override;
    void OnUpdate() override;
    /// paramFadeoutTime / fadeOutTime; 0 when fadeOutTime is 0 or less.
    float GetProgress() const override;
    void DoFinished();

    /// Fields "soundPlay", "soundName", "allOfName", "fadeOutTime".
    static void Reflect(Engine::Reflector<SoundStop>& r);
};

}  // namespace QvTool::Fsm::Actions
