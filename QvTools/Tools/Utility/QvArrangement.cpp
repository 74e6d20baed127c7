/*
 * Turns an item's index into a slanted grid position by integer division and remainder.
 */
#include "QvTools/Tools/Utility/QvArrangement.h"

namespace QvTool::QvArrangement {

Engine::Vector2 CalcArrangementPos(int index, const Engine::Vector2& skew, const Engine::Vector2& spacing,
                                   int countPerRow) {
    if (countPerRow == 0) return Engine::Vector2::zero();
    const auto row = static_cast<float>(index / countPerRow);
    const auto column = static_cast<float>((index + countPerRow) % countPerRow);
    // Index 5 with 3 per row is row 1, column 2; spacing (10, 20) and skew (1, 2) give (21, 24).
    return {column * spacing.x + row * skew.x, row * spacing.y + column * skew.y};
}

}  // namespace QvTool::QvArrangement
