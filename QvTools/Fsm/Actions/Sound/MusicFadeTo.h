#pragma once
// MusicFadeTo: on enter fades the music to `percent` of the music level over fadeTime
// (SoundManager::FadeMusic), optionally pausing it at the end, and finishes.

#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace QvTool::Fsm::Actions {

class MusicFadeTo : public FsmStateAction {
    ENGINE_TYPE(MusicFadeTo, "QvTool.Fsm.Actions.MusicFadeTo", FsmStateAction)
public:
    FsmFloat fadeTime = FsmFloat(2.5f);
    FsmFloat percent = FsmFloat(0.2f);
    FsmBool pauseOnFadeDone = FsmBool(false);

    void OnEnter() override;

    /// Fields "fadeTime", "percent", "pauseOnFadeDone".
    static void Reflect(Engine::Reflector<MusicFadeTo>& r);
};

}  // namespace QvTool::Fsm::Actions
