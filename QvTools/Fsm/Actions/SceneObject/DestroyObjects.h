#pragma once
// DestroyObjects: DestroyObject for every live object of `sceneObjects`, in order; dead entries and
// a missing list are skipped. Finishes on enter.

#include "QvTools/Fsm/Actions/SceneObject/SceneobjectsBase.h"

namespace QvTool::Fsm::Actions {

class DestroyObjects : public SceneobjectsBase {
    ENGINE_TYPE(DestroyObjects, "QvTool.Fsm.Actions.DestroyObjects", SceneobjectsBase)
public:
    FsmFloat delay;

    void OnEnter() override;

    /// Field "delay".
    static void Reflect(Engine::Reflector<DestroyObjects>& r);
};

}  // namespace QvTool::Fsm::Actions
