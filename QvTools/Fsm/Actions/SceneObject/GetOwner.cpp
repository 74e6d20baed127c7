/*
 * Hands the object that carries this state machine to a variable, in a single step on enter.
 */
#include "QvTools/Fsm/Actions/SceneObject/GetOwner.h"

#include "QvTools/Fsm/Core/QvFsm.h"

namespace QvTool::Fsm::Actions {

void GetOwner::OnEnter() {
    QvFsm* host = Owner();
    // Without a host an empty reference is passed on.
    storeSceneObject.SetValue(Engine::Ref<Engine::SceneObject>(host ? host->sceneObject() : nullptr));
    Finish();
}

void GetOwner::Reflect(Engine::Reflector<GetOwner>& r) { r.Field("storeSceneObject", &GetOwner::storeSceneObject); }

}  // namespace QvTool::Fsm::Actions
