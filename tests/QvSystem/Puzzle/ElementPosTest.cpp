/*
 * Checks shapes given as lists of cells: moving them to the origin, turning and mirroring them,
 * and finding the ways one shape covers another. Results keep the order of the input list, which
 * lets a match be expressed as a map between list indexes.
 */
#include "QvSystem/Puzzle/ElementPos.h"

#include <gtest/gtest.h>

using QvPuzzle::ElementPos;
using List = ElementPos::List;

TEST(ElementPos, NormalizingMovesAShapeToTheOriginAndTurnsKeepItThere) {
    int width = 0, height = 0;
    // The smallest row is 3 and the smallest column 5, so 2 and 4 are subtracted: (4,6) becomes
    // (2,2).
    EXPECT_EQ(ElementPos::Normalize(List{{3, 5}, {4, 5}, {4, 6}}, width, height), (List{{1, 1}, {2, 1}, {2, 2}}));
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(ElementPos::Normalize(List{}, width, height), List{});
    EXPECT_EQ(width, 0);
    EXPECT_EQ(ElementPos::NormalizeRotate90(List{{1, 1}, {1, 2}, {1, 3}}), (List{{1, 1}, {2, 1}, {3, 1}}));
    // The mirror swaps columns 1 and 2 and leaves the rows alone.
    EXPECT_EQ(ElementPos::NormalizeFlipX(List{{1, 1}, {1, 2}, {2, 1}}), (List{{1, 2}, {1, 1}, {2, 2}}));
    EXPECT_EQ(ElementPos(2, 7).ToString(), "(2,7)");
    EXPECT_EQ(ElementPos(2, 7).Id(), 207);
}

TEST(ElementPos, ShapesMatchUnderTurnsAndMirrorsOnly) {
    const List ell{{1, 1}, {2, 1}, {2, 2}};
    const struct {
        const char* what;
        List other;
        // A positive value is the least number of maps expected; 0 means equal counts but no fit,
        // which gives an empty list rather than no result.
        int maps;  // -1: none (different counts)
    } cases[] = {
        {"the L turned a quarter", ElementPos::NormalizeRotate90(ell), 1},
        {"the L mirrored", ElementPos::NormalizeFlipX(ell), 1},
        {"a bar of three", {{1, 1}, {1, 2}, {1, 3}}, 0},
        {"two cells", {{1, 1}, {1, 2}}, -1},
    };
    for (const auto& c : cases) {
        const auto maps = ElementPos::CompareEqual(ell, c.other);
        if (c.maps < 0) {
            EXPECT_FALSE(maps) << c.what;
            continue;
        }
        ASSERT_TRUE(maps) << c.what;
        EXPECT_GE(static_cast<int>(maps->size()), c.maps) << c.what;
        if (c.maps == 0) {
            EXPECT_TRUE(maps->empty()) << c.what;
        }
    }
    const List block{{1, 1}, {1, 2}, {2, 1}, {2, 2}};
    // A square fits itself in four turns, each plain or mirrored, which makes eight maps.
    EXPECT_EQ(ElementPos::CompareEqual(block, block)->size(), 8u);
    // A bar against itself, laid the same way or turned.
    const List bar{{5, 2}, {5, 3}, {5, 4}};
    EXPECT_FALSE(ElementPos::CompareEqual(bar, bar)->empty());
    EXPECT_FALSE(ElementPos::CompareEqual(bar, ElementPos::NormalizeRotate90(bar))->empty());
    // The same two cells in swapped order, so the map crosses indexes 0 and 1.
    EXPECT_EQ(ElementPos::CompareNormalize(List{{1, 1}, {1, 2}}, List{{1, 2}, {1, 1}}), (ElementPos::Map{1, 0}));
}
