#pragma once
// QvGroup: the plain group member; it stands for `goTarget` while that lives, else for its own
// object. Main thread only.

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Tools/FindObj/QvGlobalGroup.h"

namespace QvTool {

class QvGroup : public QvGlobalGroup<QvGroup> {
    ENGINE_TYPE(QvGroup, "QvTool.QvGroup", QvGlobalGroup<QvGroup>)
public:
    Engine::Ref<Engine::SceneObject> goTarget;

    Engine::SceneObject* GetSceneObject() override;

    /// Fields "groupName", "goTarget".
    static void Reflect(Engine::Reflector<QvGroup>& r);
};

}  // namespace QvTool
