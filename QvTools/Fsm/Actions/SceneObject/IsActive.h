#pragma once
// IsActive: sends `eventTrue` when the object's own active flag is set, else `eventFalse`; a missing
// object sends nothing. Finishes on enter, or with `everyFrame` tests again each frame and never
// finishes by itself.

#include "QvTools/Fsm/Actions/SceneObject/SceneObjectBase.h"
#include "QvTools/Fsm/Core/FsmEvent.h"

namespace QvTool::Fsm::Actions {

class IsActive : public SceneObjectBase {
    ENGINE_TYPE(IsActive, "QvTool.Fsm.Actions.IsActive", SceneObjectBase)
public:
    FsmEvent eventTrue;
    FsmEvent eventFalse;
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

    /// Fields "eventTrue", "eventFalse", "everyFrame".
    static void Reflect(Engine::Reflector<IsActive>& r);

private:
    void DoCheck();
};

}  // namespace QvTool::Fsm::Actions
