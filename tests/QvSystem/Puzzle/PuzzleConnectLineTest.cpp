/*
 * Checks the geometry of lines drawn along the borders of grid cells. The tests pick cells from a
 * small grid, create the corner points of those cells and derive the closed outline around them.
 * From that outline they look up neighbours, enclosed points and enclosed cells, or split it along
 * inner lines. The expected results are written as (row,column) lists, so both the order and the
 * starting point of a line matter.
 */
#include "QvSystem/Puzzle/PuzzleConnectLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "QvSystem/Puzzle/Debug/SObj_DebugGrid.h"

using QvPuzzle::SObj_DebugGrid;
using Point = SObj_DebugGrid::Point;
using Element = SObj_DebugGrid::Element;
using Line = QvPuzzle::PuzzleConnectLine<Point, Element>;
using Dict = Point::Dict;

namespace {

std::string Text(const std::vector<Point*>& points) { return Line(points).ToString(); }

// Owns a grid filled row by row with cells counted from 1, not from 0. In a 3 by 3 grid the first
// cell is (1,1) and the last (3,3).
struct Grid {
    std::unique_ptr<SObj_DebugGrid> grid = std::make_unique<SObj_DebugGrid>();
    Grid(int rows, int cols) {
        grid->row = rows;
        grid->colume = cols;
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) grid->elements.push_back(std::make_unique<Element>(r, c));
    }
    // The returned pointers belong to the grid, so the Grid object must outlive them.
    std::vector<Element*> Cells(std::initializer_list<std::pair<int, int>> places) const {
        std::vector<Element*> cells;
        for (const auto& [r, c] : places) cells.push_back(grid->GetElementSafe(r, c));
        return cells;
    }
};

}  // namespace

TEST(PuzzleConnectLine, OneCellHasFourBorderPointsWalkedClockwise) {
    Grid g(3, 3);
    const auto cells = g.Cells({{2, 2}});
    Dict points = Point::CreateDictPoints(g.grid.get(), cells);
    ASSERT_EQ(points.size(), 4u);
    for (const auto& p : points.order) EXPECT_FALSE(p->IsInsidePoint());
    const Line outline = Line::GetOutline(g.grid.get(), cells, points);
    // A cell shares its coordinates with its corner of smallest row and column, so cell (2,2)
    // reaches to point (3,3).
    EXPECT_EQ(outline.ToString(), "[(2,2),(2,3),(3,3),(3,2)]");
    EXPECT_TRUE(outline.IsClosed());
    // In a closed line the point after the last one is the first, so index 3 leads back to index
    // 0. The first three points alone form an open line, whose last index 2 has no successor.
    EXPECT_EQ(outline.GetNextPoint(3), outline[0]);
    EXPECT_EQ(Line(outline.GetRange(0, 3)).GetNextPoint(2), nullptr);
    EXPECT_EQ(outline.GetAllElements(g.grid.get(), points, cells), cells);
}

TEST(PuzzleConnectLine, ABlockEnclosesItsInnerPointAndItsCellsAndSplitsAlongAnInnerLine) {
    Grid g(4, 4);
    const auto cells = g.Cells({{1, 1}, {1, 2}, {2, 1}, {2, 2}});
    Dict points = Point::CreateDictPoints(g.grid.get(), cells);
    const Line outline = Line::GetOutline(g.grid.get(), cells, points);
    // Two by two cells touch 3 * 3 = 9 points. Eight of them lie on the outline, which leaves
    // (2,2) as the only inner point.
    EXPECT_EQ(outline.ToString(), "[(1,1),(1,2),(1,3),(2,3),(3,3),(3,2),(3,1),(2,1)]");
    EXPECT_EQ(Text(outline.FindInsidePoints(points)), "[(2,2)]");
    EXPECT_EQ(outline.GetAllElements(g.grid.get(), points, cells).size(), 4u);

    // The middle column line (1,2) -> (2,2) -> (3,2) cuts the block into two columns.
    const Line cut({points.Find(1, 2), points.Find(2, 2), points.Find(3, 2)});
    Line left, right;
    // Both halves contain all three points of the cut. The left half follows it downwards and the
    // right half runs it backwards from (3,2), so both results keep the clockwise direction of the
    // outline.
    Line::SplitLines(outline, cut, left, right);
    EXPECT_EQ(left.ToString(), "[(1,1),(1,2),(2,2),(3,2),(3,1),(2,1)]");
    EXPECT_EQ(right.ToString(), "[(3,2),(2,2),(1,2),(1,3),(2,3),(3,3)]");

    // A line whose ends are off the line splits nothing; one that fits no part (its ends on two
    // different parts) is skipped.
    Engine::Debug::ScopedCapture log;
    Line a, b;
    // The right half covers columns 2 and 3, so (2,1) is not on it and both results stay empty.
    Line::SplitLines(right, Line({points.Find(2, 1), points.Find(2, 2)}), a, b);
    EXPECT_EQ(a.Count() + b.Count(), 0);
    // After the cut (1,1) is found only in the left half and (3,3) only in the right one, so the
    // second line is skipped with a warning and the two halves remain.
    const auto parts = Line::SplitLines(outline, {cut, Line({points.Find(1, 1), points.Find(3, 3)})}, points);
    EXPECT_EQ(parts.size(), 2u);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
}

// Boundary points on the smallest row or column count as inside, those on the largest as outside.
TEST(PuzzleConnectLine, TheInsideTestFollowsTheCrossingRuleOnTheBoundary) {
    Grid g(4, 4);
    const auto cells = g.Cells({{1, 1}, {1, 2}, {2, 1}, {2, 2}});
    Dict points = Point::CreateDictPoints(g.grid.get(), cells);
    const Line outline = Line::GetOutline(g.grid.get(), cells, points);
    const struct {
        int row, col;
        bool inside;
    } cases[] = {{2, 2, true}, {4, 4, false}, {1, 2, true}, {2, 1, true}, {3, 2, false}, {2, 3, false}};
    // The outline spans 1 to 3 in both directions: (3,2) is on its largest row, (2,3) on its
    // largest column, and (4,4) lies beyond it.
    for (const auto& c : cases) {
        QvPuzzle::PuzzleConnectPoint p;
        p.Init(c.row, c.col);
        EXPECT_EQ(Line::PNPoly(p, outline), c.inside) << c.row << "," << c.col;
    }
    // An outline without points encloses nothing, and the test must cope with the empty list.
    EXPECT_FALSE(Line::PNPoly(QvPuzzle::PuzzleConnectPoint(), std::vector<Point*>{}));
}
