#pragma once
// GetOwner: on enter, writes the host's own object to `storeSceneObject`, then finishes.

#include "QvTools/Fsm/Actions/SceneObject/_SceneObjectBase.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace QvTool::Fsm::Actions {

class GetOwner : public _SceneObjectBase {
    ENGINE_TYPE(GetOwner, "QvTool.Fsm.Actions.GetOwner", _SceneObjectBase)
public:
    FsmSceneObject storeSceneObject;

    void OnEnter() override;

    /// Field "storeSceneObject".
    static void Reflect(Engine::Reflector<GetOwner>& r);
};

}  // namespace QvTool::Fsm::Actions
