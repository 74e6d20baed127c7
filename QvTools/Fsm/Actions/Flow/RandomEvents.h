#pragma once
// RandomEvents: on enter picks one entry by weight (QvTools::Odds: all weights 0 pick the first)
// and sends its event to its own machine, then finishes. No entries: nothing is sent.

#include <vector>

#include "QvTools/Fsm/Core/FsmEvent.h"
#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace QvTool::Fsm::Actions {

class RandomEvents : public FsmStateAction {
    ENGINE_TYPE(RandomEvents, "QvTool.Fsm.Actions.RandomEvents", FsmStateAction)
public:
    struct OddInfo {
        FsmFloat weight = 0.0f;
        FsmEvent doEvent;
        /// Fields "weight", "doEvent".
        static void Reflect(Engine::Reflector<OddInfo>& r);
    };

    std::vector<OddInfo> oddInfos;

    void OnEnter() override;

    /// Field "oddInfos".
    static void Reflect(Engine::Reflector<RandomEvents>& r);
};

}  // namespace QvTool::Fsm::Actions
