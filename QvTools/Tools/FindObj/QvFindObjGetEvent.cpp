/*
 * Turns a name lookup into an event raised on change, with goTarget as the memory between calls.
 */
#include "QvTools/Tools/FindObj/QvFindObjGetEvent.h"

#include "QvTools/Tools/FindObj/QvFindObj.h"
#include "QvTools/_Editor/PropertyAttribute/NameKeyAttributes.h"

namespace QvTool {

void QvFindObjGetEvent::DoGet() {
    QvFindObj* finder = QvFindObj::Get(objName);
    if (!finder) return;
    Engine::SceneObject* found = finder->sceneObject();
    if (goTarget == found) return;
    // Stored before the event, so a listener that calls DoGet again finds the same object and
    // returns instead of recursing.
    goTarget = found;
    eventOnGet.Invoke(found);
}

void QvFindObjGetEvent::Reflect(Engine::Reflector<QvFindObjGetEvent>& r) {
    r.Field("objName", &QvFindObjGetEvent::objName, QvObjAttribute())
        .Field("eventOnGet", &QvFindObjGetEvent::eventOnGet)
        .Method("DoGet", &QvFindObjGetEvent::DoGet);
}

}  // namespace QvTool
