/*
 * Tests neighbours and rings on a hexagonal grid stored as rows and columns, where every other row
 * is shifted by half a cell. Worked examples fix the exact order of the results. Sweeps over whole
 * boards compare them with distances computed separately by the helpers here, which use a doubled
 * x coordinate and a breadth-first walk. Nearly everything is run with both values of
 * indentFirstRow, since that setting decides which way the diagonal neighbours lean.
 */
#include "QvSystem/Puzzle/_SObj_BaseGrid_Hex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <queue>
#include <set>

#include "QvSystem/Puzzle/GridTestTypes.h"

using QvPuzzleTest::MakeLevel;
using QvPuzzleTest::Place;
using QvPuzzleTest::Places;
using QvPuzzleTest::TestCell;
using QvPuzzleTest::TestHexLevel;

namespace {

// An oracle apart from the grid's offset rules: place each cell at doubled x = 2c (+1 when its row
// is indented) and use the distance of that layout.
bool Indented(int row, bool indentFirstRow) { return (((row % 2) + 2) % 2 == 1) == indentFirstRow; }

int HexDistance(Place a, Place b, bool indentFirstRow) {
    // Cells side by side differ by 2 in this x, diagonal ones by 1. From (3, 5) to (2, 6) with the
    // first row indented, x is 11 and 12, so dx = 1, dy = 1 and the distance is 1.
    const int dx = std::abs((2 * a.second + Indented(a.first, indentFirstRow)) - (2 * b.second + Indented(b.first, indentFirstRow)));
    const int dy = std::abs(a.first - b.first);
    // Each row step also shifts x by 1, so dy steps cover that much of dx, and what is left costs
    // one step per 2. The parity of x follows the row, so the division is exact. With (3, 5) and
    // (2, 4), dx = 3 and dy = 1 give 1 + 1 = 2.
    return dy + std::max(0, (dx - dy) / 2);
}

/// Breadth-first distances from `from` over the cells of a rows x cols grid, stepping to cells at
/// oracle distance 1.
std::map<Place, int> Distances(Place from, int rows, int cols, bool indentFirstRow) {
    // The map also serves as the set of visited cells, so the start is entered before the walk
    // begins.
    std::map<Place, int> dist{{from, 0}};
    std::queue<Place> open;
    open.push(from);
    while (!open.empty()) {
        const Place at = open.front();
        open.pop();
        // A hex neighbour is at most one row and one column away, so this block holds all
        // candidates.
        for (int r = at.first - 1; r <= at.first + 1; ++r)
            for (int c = at.second - 1; c <= at.second + 1; ++c) {
                const Place next{r, c};
                if (r < 1 || r > rows || c < 1 || c > cols || dist.count(next)) continue;
                if (HexDistance(at, next, indentFirstRow) != 1) continue;
                // The queue hands out cells in order of distance, so the first time a cell is
                // reached is by a shortest way.
                dist[next] = dist[at] + 1;
                open.push(next);
            }
    }
    return dist;
}

}  // namespace

using _SObj_BaseGrid_Hex = GridTest;

TEST_F(_SObj_BaseGrid_Hex, IndentedRowsFollowTheSettingAlsoAtAndAboveRowZero) {
    auto level = MakeLevel<TestHexLevel>(1, 1);
    for (bool first : {true, false}) {
        level->indentFirstRow = first;
        // In C++ -3 % 2 is -1, not 1, so a plain odd test would go wrong for negative rows. Row
        // numbers need not lie on the board, which is why one cell is enough.
        for (int row = -4; row <= 5; ++row) EXPECT_EQ(level->IsIndentedRow(row), Indented(row, first)) << row;
    }
    level->indentFirstRow = true;
    EXPECT_TRUE(level->IsIndentedRow(level->GetElementSafe(1, 1)));
    EXPECT_TRUE(level->IsIndentedRow(-3));
    EXPECT_FALSE(level->IsIndentedRow(0));
}

TEST_F(_SObj_BaseGrid_Hex, NeighboursOfTheWorkedExamples) {
    // Row 3 is indented in the first case, so its diagonals lie in column 6; with the setting off,
    // the same cell has them in column 4. In the last case the top row lacks the cells above,
    // which leaves four.
    struct Case {
        bool indentFirstRow;
        int rows, cols;
        Place cell;
        std::vector<Place> neighbours;
    } cases[] = {
        {true, 6, 7, {3, 5}, {{2, 5}, {4, 5}, {3, 6}, {3, 4}, {2, 6}, {4, 6}}},
        {true, 6, 7, {2, 5}, {{1, 5}, {3, 5}, {2, 6}, {2, 4}, {1, 4}, {3, 4}}},
        {false, 6, 7, {3, 5}, {{2, 5}, {4, 5}, {3, 6}, {3, 4}, {2, 4}, {4, 4}}},
        {false, 6, 7, {2, 5}, {{1, 5}, {3, 5}, {2, 6}, {2, 4}, {1, 6}, {3, 6}}},
        {true, 3, 4, {2, 2}, {{1, 2}, {3, 2}, {2, 3}, {2, 1}, {1, 1}, {3, 1}}},
        {true, 3, 4, {1, 2}, {{2, 2}, {1, 3}, {1, 1}, {2, 3}}},
    };
    for (const Case& c : cases) {
        auto level = MakeLevel<TestHexLevel>(c.rows, c.cols, c.indentFirstRow);
        EXPECT_EQ(Places(level->GetAroundElements(level->GetElementSafe(c.cell.first, c.cell.second))), c.neighbours)
            << c.cell.first << "," << c.cell.second << " indentFirstRow " << c.indentFirstRow;
    }
}

TEST_F(_SObj_BaseGrid_Hex, NeighboursOfEveryCellAreTheCellsOneStepAwaySquareOnesFirst) {
    for (bool first : {true, false}) {
        auto level = MakeLevel<TestHexLevel>(5, 5, first);
        for (const auto& cell : level->elements) {
            const Place at{cell->row, cell->colume};
            // Expected: the square neighbours up, down, right, left, then the two others top first.
            std::vector<Place> expected;
            for (Place step : {Place{-1, 0}, {1, 0}, {0, 1}, {0, -1}}) {
                const Place p{at.first + step.first, at.second + step.second};
                if (p.first >= 1 && p.first <= 5 && p.second >= 1 && p.second <= 5) expected.push_back(p);
            }
            // Requiring both row and column to differ leaves out the square neighbours added
            // above, and going through the rows upwards puts the upper diagonal first.
            for (int r = 1; r <= 5; ++r)
                for (int c = 1; c <= 5; ++c)
                    if (r != at.first && c != at.second && HexDistance(at, {r, c}, first) == 1) expected.emplace_back(r, c);
            EXPECT_EQ(Places(level->GetAroundElements(cell.get())), expected) << at.first << "," << at.second << " indentFirstRow " << first;
        }
    }
}

TEST_F(_SObj_BaseGrid_Hex, HoleCellsAreStillNeighbours) {
    auto level = MakeLevel<TestHexLevel>(3, 3);
    // Number -1 marks a hole, but the cell object remains and is still returned among the six.
    level->GetElementSafe(1, 2)->number = -1;
    EXPECT_EQ(level->GetAroundElements(level->GetElementSafe(2, 2)).size(), 6u);
}

TEST_F(_SObj_BaseGrid_Hex, RingsAroundTheCentreInTheirOrder) {
    auto level = MakeLevel<TestHexLevel>(9, 9, true);
    const TestCell* centre = level->GetElementSafe(5, 5);
    EXPECT_EQ(Places(level->GetCircleElements(centre, 2)),
              (std::vector<Place>{{5, 7}, {5, 3}, {3, 5}, {7, 5}, {3, 4}, {3, 6}, {7, 4}, {7, 6}, {4, 4}, {6, 4}, {6, 7}, {4, 7}}));
    EXPECT_EQ(Places(level->GetCircleElements(centre, 3)),
              (std::vector<Place>{{5, 8}, {5, 2}, {2, 5}, {8, 5}, {2, 6}, {8, 6}, {2, 4}, {2, 7}, {8, 4}, {8, 7}, {4, 3}, {6, 3},
                                  {6, 8}, {4, 8}, {3, 3}, {7, 3}, {7, 7}, {3, 7}}));
    // Radius 0 is the centre itself, and radius 1 matches the neighbours in order too. Radius 9
    // finds nothing, as the farthest corner of this board is six steps away.
    EXPECT_EQ(Places(level->GetCircleElements(centre, 0)), (std::vector<Place>{Place{5, 5}}));
    EXPECT_EQ(level->GetCircleElements(centre, 1), level->GetAroundElements(centre));
    EXPECT_TRUE(level->GetCircleElements(centre, 9).empty());
    EXPECT_TRUE(level->GetCircleElements(centre, -1).empty());
    EXPECT_TRUE(level->GetCircleElements(nullptr, 2).empty());
}

TEST_F(_SObj_BaseGrid_Hex, RingsOnALargeGridHoldSixTimesTheRadius) {
    for (bool first : {true, false}) {
        auto level = MakeLevel<TestHexLevel>(19, 19, first);
        // Rows 10 and 9 differ in indentation. From both centres a radius of 8 still fits on the
        // 19 x 19 board, so no ring is cut off and the count is exactly 6 times the radius.
        for (Place centre : {Place{10, 10}, Place{9, 10}})
            for (int radius = 1; radius <= 8; ++radius)
                EXPECT_EQ(level->GetCircleElements(level->GetElementSafe(centre.first, centre.second), radius).size(), 6u * radius)
                    << "radius " << radius;
    }
}

TEST_F(_SObj_BaseGrid_Hex, RingsAreTheCellsAtThatStepDistanceAroundEveryCell) {
    for (bool first : {true, false}) {
        auto level = MakeLevel<TestHexLevel>(9, 9, first);
        for (const auto& cell : level->elements) {
            const Place at{cell->row, cell->colume};
            // Cells near the border are included, so the expected rings are cut off there and
            // cannot be checked by the formula 6 times radius.
            const std::map<Place, int> dist = Distances(at, 9, 9, first);
            for (int radius = 0; radius <= 4; ++radius) {
                std::set<Place> expected;
                for (const auto& [place, d] : dist)
                    if (d == radius) expected.insert(place);
                const std::vector<Place> ring = Places(level->GetCircleElements(cell.get(), radius));
                EXPECT_EQ(std::set<Place>(ring.begin(), ring.end()), expected)
                    << at.first << "," << at.second << " radius " << radius << " indentFirstRow " << first;
                // The sets above would hide a cell returned twice, so the length is compared as
                // well.
                EXPECT_EQ(ring.size(), expected.size());
            }
        }
    }
}
