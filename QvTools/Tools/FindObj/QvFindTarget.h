#pragma once
// QvFindTarget: a find name that stands for another object, `target`, while it lives (else for
// its own object). Main thread only.

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/Tools/FindObj/QvFindObj.h"

namespace QvTool {

class QvFindTarget : public QvFindObj {
    ENGINE_TYPE(QvFindTarget, "QvTool.QvFindTarget", QvFindObj)
public:
    Engine::Ref<Engine::SceneObject> target;

    Engine::SceneObject* GetSceneObj() override;

    /// Field "target".
    static void Reflect(Engine::Reflector<QvFindTarget>& r);
};

}  // namespace QvTool
