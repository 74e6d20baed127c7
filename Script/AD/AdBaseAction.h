#pragma once
// AdBaseAction: the base of the advertising glue's state actions.

#include "QvTools/Fsm/Core/FsmStateAction.h"

namespace QvSystem::AD {

class AdBaseAction : public QvTool::Fsm::FsmStateAction {
    ENGINE_TYPE(AdBaseAction, "QvSystem.AD.AdBaseAction", QvTool::Fsm::FsmStateAction)
};

}  // namespace QvSystem::AD
