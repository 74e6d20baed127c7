/*
 * Redirects the object lookups inherited from QvFindObj to target, falling back to its own object
 * when target yields null.
 */
#include "QvTools/Tools/FindObj/QvFindTarget.h"

namespace QvTool {

Engine::SceneObject* QvFindTarget::GetSceneObj() {
    if (Engine::SceneObject* object = target.Get()) return object;
    return sceneObject();
}

void QvFindTarget::Reflect(Engine::Reflector<QvFindTarget>& r) { r.Field("target", &QvFindTarget::target); }

}  // namespace QvTool
