/*
 * Makes the inherited-from list of scene objects reachable through reflection; nothing here runs
 * during play.
 */
#include "QvTools/Fsm/Actions/SceneObject/SceneobjectsBase.h"

namespace QvTool::Fsm::Actions {

void SceneobjectsBase::Reflect(Engine::Reflector<SceneobjectsBase>& r) {
    r.Field("sceneObjects", &SceneobjectsBase::sceneObjects);
}

}  // namespace QvTool::Fsm::Actions
