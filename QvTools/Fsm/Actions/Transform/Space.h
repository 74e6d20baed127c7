#pragma once
// Space: the coordinate space a transform action reads or writes in: the world, or the transform's
// own local space (`Self`).

#include "Engine/Core/EnumTraits.h"

namespace QvTool::Fsm::Actions {

enum class Space { World = 0, Self = 1 };

}  // namespace QvTool::Fsm::Actions

ENGINE_ENUM_NAMES(QvTool::Fsm::Actions::Space, World, Self)
