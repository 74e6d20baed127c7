#pragma once
// SoundFadeTo: moves the volume of the live player held by soundPlay linearly to
// volume x ExternalSoundVolume over fadeTime seconds of toolkit-clock time, then finishes. No live
// player, or a fadeTime of 0 or less: finishes on enter and changes nothing. When the player's play
// ends during the fade, the action leaves the player alone and finishes at its next frame.

#include <cstdint>

#include "Engine/Core/Ref.h"
#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"
#include "QvTools/Sound/Core/SoundPlayer.h"

namespace QvTool::Fsm::Actions {

class SoundFadeTo : public FsmStateAction {
    ENGINE_TYPE(SoundFadeTo, "QvTool.Fsm.Actions.SoundFadeTo", FsmStateAction)
public:
    FsmScriptBehaviour<SoundPlayer> soundPlay;
    FsmFloat fadeTime = FsmFloat(0.0f);
    FsmFloat volume = FsmFloat(1.0f);
    float timeParam = 0.0f;
    Engine::Ref<SoundPlayer> sp;
    float volStart = 0.0f;
    float volTo = 0.0f;

    void OnEnter() override;
    void OnUpdate() override;

    /// Fields "soundPlay", "fadeTime", "volume".
    static void Reflect(Engine::Reflector<SoundFadeTo>& r);

private:
    std::uint32_t m_spSerial = 0;
};

}  // namespace QvTool::Fsm::Actions
