#pragma once
// MusicSwitch: on enter fades the current music out over fadeOutCurrent seconds (when above 0);
// once that much real time has passed (at the first frame when it is 0 or less) it starts musicName,
// fading in over fadeInTime when that is above 0, and finishes. An unbound musicName starts nothing.

#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace QvTool::Fsm::Actions {

class MusicSwitch : public FsmStateAction {
    ENGINE_TYPE(MusicSwitch, "QvTool.Fsm.Actions.MusicSwitch", FsmStateAction)
public:
    FsmString musicName;
    FsmFloat fadeOutCurrent = FsmFloat(2.5f);
    FsmFloat fadeInTime = FsmFloat(2.5f);
    FsmBool loopMusic = FsmBool(true);
    /// Run time: the real time since start-up at enter.
    float fadeParam = 0.0f;

    void OnEnter() override;
    void OnUpdate() override;
    void SwitchOut();
    void SwitchIn();

    /// Fields "musicName", "fadeOutCurrent", "fadeInTime", "loopMusic".
    static void Reflect(Engine::Reflector<MusicSwitch>& r);
};

}  // namespace QvTool::Fsm::Actions
