/*
 * Checks where a grid puts its cells and what size it reports to its own parent layout. A cell's
 * place follows from the column and row count, the start corner and the start axis, with a step of
 * cell size plus spacing. The used block as a whole is then placed by the child alignment inside
 * the padding. Most checks force a rebuild at once; the last one watches the pending queue to see
 * which changes mark the layout.
 */
#include <gtest/gtest.h>

#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/LayoutUtility.h"
#include "Engine/UI/RectLayoutTest.h"

using Grid = Engine::GridLayoutGroup;

namespace {

class GridLayoutGroup : public RectLayoutTest {
protected:
    /// Five 10 x 10 cells, 2 apart, in a 100 x 100 grid without padding.
    void SetUp() override {
        RectLayoutTest::SetUp();
        area = MakeRect("Grid", nullptr, {100, 100});
        grid = area->sceneObject()->AddComponent<Grid>();
        grid->SetCellSize({10, 10});
        grid->SetSpacing({2, 2});
        // Cells start at 50 x 50, so a size of 10 x 10 afterwards proves that the grid set it.
        for (auto*& cell : cells) cell = MakeRect("Cell", area, {50, 50});
    }

    Engine::RectTransform* area = nullptr;
    Grid* grid = nullptr;
    Engine::RectTransform* cells[5] = {};
};

}  // namespace

TEST_F(GridLayoutGroup, FillsLinesFromTheStartCornerAlongTheStartAxis) {
    struct Case {
        const char* label;
        Grid::Constraint constraint;
        int count;
        Grid::Corner corner;
        Grid::Axis axis;
        float width;
        Engine::Vector2 expected[5];  // inset of each cell from the left and from the top
    };
    // Steps are 10 + 2 = 12. Five cells in two columns make three rows, so from the lower right
    // the first cell is in column 1, row 2, at (12, 24). The start corner changes the order inside
    // the block, not the block's place in the area. In the flexible case a width of 40 holds (40 +
    // 2) / 12, so 3 whole columns, and the count of 2 plays no part.
    const Case cases[] = {
        {"two columns", Grid::Constraint::FixedColumnCount, 2, Grid::Corner::UpperLeft, Grid::Axis::Horizontal, 100,
         {{0, 0}, {12, 0}, {0, 12}, {12, 12}, {0, 24}}},
        {"two columns from the lower right", Grid::Constraint::FixedColumnCount, 2, Grid::Corner::LowerRight,
         Grid::Axis::Horizontal, 100, {{12, 24}, {0, 24}, {12, 12}, {0, 12}, {12, 0}}},
        {"two rows, filled downwards first", Grid::Constraint::FixedRowCount, 2, Grid::Corner::UpperLeft,
         Grid::Axis::Vertical, 100, {{0, 0}, {0, 12}, {12, 0}, {12, 12}, {24, 0}}},
        {"as many as fit, from the upper right", Grid::Constraint::Flexible, 2, Grid::Corner::UpperRight,
         Grid::Axis::Horizontal, 40, {{24, 0}, {12, 0}, {0, 0}, {24, 12}, {12, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case sets every property it depends on, as all cases share one grid.
        area->SetSizeDelta({c.width, 100});
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(area);
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(SpanInParent(*cells[i], 0).start, c.expected[i].x, 1e-3f) << "cell " << i;
            EXPECT_NEAR(SpanInParent(*cells[i], 1).start, c.expected[i].y, 1e-3f) << "cell " << i;
            EXPECT_EQ(cells[i]->rect().size(), Engine::Vector2(10, 10));
        }
    }
}

TEST_F(GridLayoutGroup, CentresTheUsedBlockByChildAlignmentAndReportsItsSize) {
    grid->SetConstraint(Grid::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // Padding is left, right, top, bottom: 4 on the left and 6 at the top.
    grid->SetPadding({4, 0, 6, 0});
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(area);
    // The 22 x 34 block sits in the middle of the padded 96 x 94 area.
    EXPECT_NEAR(SpanInParent(*cells[0], 0).start, 4 + 37, 1e-3f);
    // Left over are (96 - 22) / 2 = 37 across and (94 - 34) / 2 = 30 down, each added to its
    // padding.
    EXPECT_NEAR(SpanInParent(*cells[0], 1).start, 6 + 30, 1e-3f);
    // The block plus padding: 22 + 4 = 26 wide and 34 + 6 = 40 high.
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetMinWidth(area), 26);
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredHeight(area), 40);

    grid->SetConstraint(Grid::Constraint::Flexible);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(area);
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetMinWidth(area), 14) << "one column at least";
    // Three columns take 3 * 10 + 2 * 2 = 34, plus 4 of padding; a single column takes 10 + 4 =
    // 14.
    EXPECT_FLOAT_EQ(Engine::LayoutUtility::GetPreferredWidth(area), 38) << "ceil(sqrt(5)) columns";
}

TEST_F(GridLayoutGroup, ConstraintCountIsAtLeastOneAndChangesMarkTheLayout) {
    // Clears what the setup queued, so that a pending rebuild below can come only from the setter.
    Engine::LayoutRebuilder::RebuildPending();
    grid->SetConstraintCount(0);
    EXPECT_EQ(grid->constraintCount(), 1);
    EXPECT_TRUE(Engine::LayoutRebuilder::HasPending());
    Engine::LayoutRebuilder::RebuildPending();
    // Clamping comes before the comparison, so -3 counts as the 1 already held.
    grid->SetConstraintCount(-3);
    EXPECT_FALSE(Engine::LayoutRebuilder::HasPending()) << "still 1: nothing changed";
}
