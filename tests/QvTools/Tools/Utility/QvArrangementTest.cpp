/*
 * Checks the mapping from a running index to a position in a grid filled row by row.
 */
#include "QvTools/Tools/Utility/QvArrangement.h"

#include <gtest/gtest.h>

using QvTool::QvArrangement::CalcArrangementPos;

// Index 5 with three per row is row 1, column 2, giving (20, 20). A row length of 0 yields the
// origin instead of a division by zero.
TEST(QvArrangement, CalcArrangementPosFillsRowsOfTheGivenLength) {
    const struct {
        int index;
        Engine::Vector2 skew;
        Engine::Vector2 spacing;
        int countPerRow;
        Engine::Vector2 expected;
    } cases[] = {
        {5, {0, 0}, {10, 20}, 3, {20, 20}},
        {0, {0, 0}, {10, 20}, 3, {0, 0}},
        {4, {1, 2}, {10, 20}, 3, {11, 22}},   // skew shears by row and column
        {-1, {0, 0}, {10, 20}, 3, {20, 0}},   // row rounds toward zero
        {7, {1, 1}, {10, 20}, 0, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcArrangementPos(c.index, c.skew, c.spacing, c.countPerRow), c.expected) << "index " << c.index;
}
