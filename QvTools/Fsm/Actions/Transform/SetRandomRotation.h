#pragma once
// SetRandomRotation: on enter gives each local Euler angle whose flag is set a random whole number of
// degrees, 0 to 359, keeps the others, then finishes.

#include "QvTools/Fsm/Actions/Transform/TransformBase.h"

namespace QvTool::Fsm::Actions {

class SetRandomRotation : public TransformBase {
    ENGINE_TYPE(SetRandomRotation, "QvTool.Fsm.Actions.SetRandomRotation", TransformBase)
public:
    FsmBool x;
    FsmBool y;
    FsmBool z;

    void OnEnter() override;

    /// Fields "x", "y", "z".
    static void Reflect(Engine::Reflector<SetRandomRotation>& r);
};

}  // namespace QvTool::Fsm::Actions
