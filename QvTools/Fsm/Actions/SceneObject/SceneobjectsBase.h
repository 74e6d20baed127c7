#pragma once
// SceneobjectsBase: an action that works on a list of scene objects, `sceneObjects`.

#include "QvTools/Fsm/Actions/SceneObject/_SceneObjectBase.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace QvTool::Fsm::Actions {

class SceneobjectsBase : public _SceneObjectBase {
    ENGINE_TYPE(SceneobjectsBase, "QvTool.Fsm.Actions.SceneobjectsBase", _SceneObjectBase)
public:
    FsmSceneObjectList sceneObjects;

    /// Field "sceneObjects".
    static void Reflect(Engine::Reflector<SceneobjectsBase>& r);
};

}  // namespace QvTool::Fsm::Actions
