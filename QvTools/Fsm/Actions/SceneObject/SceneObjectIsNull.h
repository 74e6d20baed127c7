#pragma once
// SceneObjectIsNull: sends `isNull` when the object is missing or destroyed, else `isNotNull`.
// Finishes on enter, or with `everyFrame` tests again each frame and never finishes by itself.

#include "QvTools/Fsm/Actions/SceneObject/SceneObjectBase.h"
#include "QvTools/Fsm/Core/FsmEvent.h"

namespace QvTool::Fsm::Actions {

class SceneObjectIsNull : public SceneObjectBase {
    ENGINE_TYPE(SceneObjectIsNull, "QvTool.Fsm.Actions.SceneObjectIsNull", SceneObjectBase)
public:
    FsmEvent isNull;
    FsmEvent isNotNull;
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

    /// Fields "isNull", "isNotNull", "everyFrame".
    static void Reflect(Engine::Reflector<SceneObjectIsNull>& r);

private:
    void DoCheck();
};

}  // namespace QvTool::Fsm::Actions
