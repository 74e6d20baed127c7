#pragma once
// FromType: where a fade takes its start value: `Const` the fromValue parameter (read every frame),
// `Script` the target's value recorded when the action entered.

#include "Engine/Core/EnumTraits.h"

namespace QvTool::Fsm::Actions {

enum class FromType : int { Const = 0, Script = 1 };

}  // namespace QvTool::Fsm::Actions

ENGINE_ENUM_NAMES(QvTool::Fsm::Actions::FromType, Const, Script)
