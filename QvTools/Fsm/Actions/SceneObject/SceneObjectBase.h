#pragma once
// SceneObjectBase: an action that works on one scene object, `sceneObject`.

#include "QvTools/Fsm/Actions/SceneObject/_SceneObjectBase.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace QvTool::Fsm::Actions {

class SceneObjectBase : public _SceneObjectBase {
    ENGINE_TYPE(SceneObjectBase, "QvTool.Fsm.Actions.SceneObjectBase", _SceneObjectBase)
public:
    FsmSceneObject sceneObject;

    /// Makes `sceneObject` a constant holding the host's own object (none without a host).
    void Reset() override;

    /// The live object `sceneObject` holds, or nullptr.
    Engine::SceneObject* Target() const;

    /// Field "sceneObject".
    static void Reflect(Engine::Reflector<SceneObjectBase>& r);
};

}  // namespace QvTool::Fsm::Actions
