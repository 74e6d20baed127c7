#pragma once
// RandomWait: a Wait whose time is drawn once on enter, uniformly between the range's ends (both
// included).

#include "QvTools/Fsm/Core/FsmEvent.h"
#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/FsmTimeType.h"
#include "QvTools/Fsm/Core/FsmTimer.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace QvTool::Fsm::Actions {

class RandomWait : public FsmStateAction {
    ENGINE_TYPE(RandomWait, "QvTool.Fsm.Actions.RandomWait", FsmStateAction)
public:
    FsmRangeFloat range = FsmRangeFloat(RangeFloat(0.0f, 1.0f));
    FsmEvent finishEvent;
    FsmTimeType timerType = FsmTimeType::Fsm;
    FsmTimer timer;

    void OnEnter() override;
    void OnUpdate() override;

    /// Fields "range", "finishEvent", "timerType".
    static void Reflect(Engine::Reflector<RandomWait>& r);
};

}  // namespace QvTool::Fsm::Actions
