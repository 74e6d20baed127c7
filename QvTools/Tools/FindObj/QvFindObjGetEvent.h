#pragma once
// QvFindObjGetEvent: looks up a find name and raises `eventOnGet` with the finder's own object (not
// the object a QvFindTarget stands for) each time a different object is found under it. It looks
// when it starts and on every DoGet. Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"

namespace QvTool {

class QvFindObjGetEvent : public Engine::Behaviour {
    ENGINE_TYPE(QvFindObjGetEvent, "QvTool.QvFindObjGetEvent", Engine::Behaviour)
public:
    std::string objName;
    /// The last object found.
    Engine::Ref<Engine::SceneObject> goTarget;
    Engine::EventList<Engine::SceneObject*> eventOnGet;

    /// Nothing while the name is unregistered or finds the object found last time.
    void DoGet();

    /// Fields "objName", "eventOnGet"; bindable method "DoGet".
    static void Reflect(Engine::Reflector<QvFindObjGetEvent>& r);

protected:
    void Start() override { DoGet(); }
};

}  // namespace QvTool
