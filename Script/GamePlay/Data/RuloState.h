#pragma once
// RuloState: a cell's extra state, stored as its integer in level assets and board texts.

#include "Engine/Core/EnumTraits.h"

namespace Rulo {

enum class RuloState {
    /// A plain cell.
    None = 0,
    /// A frozen piece: it cannot be dragged; each hit lowers the state parameter by one, the ice goes
    /// at 0 and the number stays.
    Ice = 1,
    /// When hit it becomes a free plain cell and, a little later, hits its numbered neighbours.
    Bomb = 2,
};

}  // namespace Rulo

ENGINE_ENUM_NAMES(Rulo::RuloState, None, Ice, Bomb)
