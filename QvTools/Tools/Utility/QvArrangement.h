#pragma once
// QvArrangement: grid positions for items laid out one after another. Pure; any thread.

#include "Engine/Core/Math.h"

namespace QvTool::QvArrangement {

/// The position of item `index` in rows of `countPerRow`: row = index / countPerRow (toward zero),
/// column = (index + countPerRow) mod countPerRow, giving (column x spacing.x + row x skew.x,
/// row x spacing.y + column x skew.y). `skew` shears rows and columns into a slanted grid.
/// (0, 0) when `countPerRow` is 0.
Engine::Vector2 CalcArrangementPos(int index, const Engine::Vector2& skew, const Engine::Vector2& spacing,
                                   int countPerRow);

}  // namespace QvTool::QvArrangement
