#pragma once
// _SceneObjectBase: the common base of the actions that work on scene objects. No fields of its own.

#include "QvTools/Fsm/Core/FsmStateAction.h"

namespace QvTool::Fsm::Actions {

class _SceneObjectBase : public FsmStateAction {
    ENGINE_TYPE(_SceneObjectBase, "QvTool.Fsm.Actions._SceneObjectBase", FsmStateAction)
};

}  // namespace QvTool::Fsm::Actions
