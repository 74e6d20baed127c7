/*
 * Gives derived actions their target object: Reset points it at the host's own object, and Target
 * looks it up on each call, so a changed value is seen next time.
 */
#include "QvTools/Fsm/Actions/SceneObject/SceneObjectBase.h"

#include "QvTools/Fsm/Core/QvFsm.h"

namespace QvTool::Fsm::Actions {

void SceneObjectBase::Reset() {
    QvFsm* host = Owner();
    sceneObject = FsmSceneObject(host ? host->sceneObject() : nullptr);
}

Engine::SceneObject* SceneObjectBase::Target() const { return sceneObject.Value().Get(); }

void SceneObjectBase::Reflect(Engine::Reflector<SceneObjectBase>& r) { r.Field("sceneObject", &SceneObjectBase::sceneObject); }

}  // namespace QvTool::Fsm::Actions
