#pragma once
// TransformBase: an action that works on one transform, `transform`. A parameter that holds no live
// transform makes the action skip its work; it still finishes by its own rule.

#include "Engine/Scene/Transform.h"
#include "QvTools/Fsm/Actions/Transform/_TransformBase.h"
#include "QvTools/Fsm/Core/Variables/FsmParameters.h"

namespace QvTool::Fsm::Actions {

class TransformBase : public _TransformBase {
    ENGINE_TYPE(TransformBase, "QvTool.Fsm.Actions.TransformBase", _TransformBase)
public:
    FsmTransform transform;

    /// Makes `transform` a constant holding the host's own transform (none without a host).
    void Reset() override;

    /// The live transform `transform` holds, or nullptr.
    Engine::Transform* Target() const;

    /// Field "transform".
    static void Reflect(Engine::Reflector<TransformBase>& r);
};

}  // namespace QvTool::Fsm::Actions
