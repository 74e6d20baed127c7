#pragma once
// FsmTimeType: the clock an action measures time on. Fsm is the machine's own clock: real time when
// its isRealTime is set, else game time.

#include "Engine/Core/EnumTraits.h"

namespace QvTool::Fsm {

enum class FsmTimeType { Fsm = 0, GameTime = 1, RealTime = 2 };

}  // namespace QvTool::Fsm

ENGINE_ENUM_NAMES(QvTool::Fsm::FsmTimeType, Fsm, GameTime, RealTime)
