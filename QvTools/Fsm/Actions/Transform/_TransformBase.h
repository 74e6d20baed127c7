#pragma once
// _TransformBase: the common base of the transform actions. No fields of its own.

#include "QvTools/Fsm/Core/FsmStateAction.h"

namespace QvTool::Fsm::Actions {

class _TransformBase : public FsmStateAction {
    ENGINE_TYPE(_TransformBase, "QvTool.Fsm.Actions._TransformBase", FsmStateAction)
};

}  // namespace QvTool::Fsm::Actions
