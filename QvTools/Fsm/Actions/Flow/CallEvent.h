#pragma once
// CallEvent: invokes an editor-bound event list on enter and finishes; with everyFrame it invokes
// the list again every frame and never finishes by itself. A missing list invokes nothing.

#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace QvTool::Fsm::Actions {

class CallEvent : public FsmStateAction {
    ENGINE_TYPE(CallEvent, "QvTool.Fsm.Actions.CallEvent", FsmStateAction)
public:
    FsmBoundEvent doEvent;
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

    /// Fields "doEvent", "everyFrame".
    static void Reflect(Engine::Reflector<CallEvent>& r);
};

}  // namespace QvTool::Fsm::Actions
