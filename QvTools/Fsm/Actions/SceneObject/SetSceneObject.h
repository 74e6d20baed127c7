#pragma once
// SetSceneObject: on enter, writes `sceneObject`'s value to `variable`, then finishes.

#include "QvTools/Fsm/Actions/SceneObject/SceneObjectBase.h"

namespace QvTool::Fsm::Actions {

class SetSceneObject : public SceneObjectBase {
    ENGINE_TYPE(SetSceneObject, "QvTool.Fsm.Actions.SetSceneObject", SceneObjectBase)
public:
    FsmSceneObject variable;

    void OnEnter() override;

    /// Field "variable".
    static void Reflect(Engine::Reflector<SetSceneObject>& r);
};

}  // namespace QvTool::Fsm::Actions
