/*
 * Copies one scene-object parameter into another in a single enter call; the source comes from the
 * base class.
 */
#include "QvTools/Fsm/Actions/SceneObject/SetSceneObject.h"

namespace QvTool::Fsm::Actions {

void SetSceneObject::OnEnter() {
    variable.SetValue(sceneObject.Value());
    Finish();
}

void SetSceneObject::Reflect(Engine::Reflector<SetSceneObject>& r) { r.Field("variable", &SetSceneObject::variable); }

}  // namespace QvTool::Fsm::Actions
