/*
 * Decides which object the inherited group operations act on, and adds goTarget to the fields the
 * base reflects.
 */
#include "QvTools/Tools/FindObj/QvGroup.h"

namespace QvTool {

Engine::SceneObject* QvGroup::GetSceneObject() {
    if (Engine::SceneObject* target = goTarget.Get()) return target;
    return sceneObject();
}

void QvGroup::Reflect(Engine::Reflector<QvGroup>& r) {
    QvGlobalGroup::Reflect(r);
    r.Field("goTarget", &QvGroup::goTarget);
}

}  // namespace QvTool
