#pragma once
// SetActive: on enter, sets the object's own active flag to `active` (only when it differs), then
// finishes. A missing object is skipped.

#include "QvTools/Fsm/Actions/SceneObject/SceneObjectBase.h"

namespace QvTool::Fsm::Actions {

class SetActive : public SceneObjectBase {
    ENGINE_TYPE(SetActive, "QvTool.Fsm.Actions.SetActive", SceneObjectBase)
public:
    FsmBool active;

    void OnEnter() override;

    /// Field "active".
    static void Reflect(Engine::Reflector<SetActive>& r);
};

}  // namespace QvTool::Fsm::Actions
