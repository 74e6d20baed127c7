#pragma once
// DestroyObject: on enter, destroys the object at the end of the frame when `delay` is 0 or less,
// else after `delay` seconds of game time, then finishes at once. A missing object is skipped.

#include "QvTools/Fsm/Actions/SceneObject/SceneObjectBase.h"

namespace QvTool::Fsm::Actions {

class DestroyObject : public SceneObjectBase {
    ENGINE_TYPE(DestroyObject, "QvTool.Fsm.Actions.DestroyObject", SceneObjectBase)
public:
    FsmFloat delay;

    void OnEnter() override;

    /// Field "delay".
    static void Reflect(Engine::Reflector<DestroyObject>& r);
};

}  // namespace QvTool::Fsm::Actions
