/*
 * Checks the rules of a drag, from picking a piece up to letting it go. CanStart decides whether a
 * cell may begin a path, OnEnter what a newly entered cell means for it, and OnRelease whether the
 * move is placed, kept or cancelled. ShownNumber gives the number a path cell displays. The caller
 * holds the path and extends it on Add.
 */
#include "Script/GamePlay/Rules/RuloPathRules.h"

#include <gtest/gtest.h>

#include "QvTools/QvToolsTest.h"
#include "Script/GamePlay/Rules/RuloBoards.h"

using Rulo::RuloPathRelease;
using Rulo::RuloPathRules;
using Rulo::RuloPathStep;
using RuloTest::At;
using RuloTest::MakeBoard;
using RuloTest::Path;
using RuloPathRulesTest = QvToolsTest;

namespace {

// Rows 2 and 4 sit half a cell right: (2, 1) touches (1, 1), (1, 2), (2, 2), (3, 1) and (3, 2).
const std::vector<std::string> kBoard = {
    "1 . # 3*2 .",
    "4 . . 5 .",
    ". . . . .",
};

}  // namespace

TEST_F(RuloPathRulesTest, OnlyAPieceOfTwoOrMoreWithoutIceStartsADrag) {
    auto level = MakeBoard(kBoard);
    struct Case {
        int r, c;
        bool can;
    } cases[] = {{1, 1, false}, {1, 2, false}, {1, 3, false}, {1, 4, false}, {2, 1, true}, {2, 4, true}};
    // A 1 has no step to give, so it cannot start. Neither can the ice 3, even though its number
    // is high enough.
    for (const Case& c : cases) EXPECT_EQ(RuloPathRules::CanStart(At(*level, c.r, c.c)), c.can) << c.r << "," << c.c;
    EXPECT_FALSE(RuloPathRules::CanStart(nullptr));
    At(*level, 2, 4)->SetState(Rulo::RuloState::Bomb, 1);
    // A bomb state does not hold a piece in place as ice does.
    EXPECT_TRUE(RuloPathRules::CanStart(At(*level, 2, 4)));
}

TEST_F(RuloPathRulesTest, EnteringACell) {
    auto level = MakeBoard(kBoard);
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> path;
        std::pair<int, int> cell;
        RuloPathStep step;
    } cases[] = {
        {"a free neighbour", {{2, 1}}, {2, 2}, RuloPathStep::Add},
        {"a free neighbour in the row below", {{2, 1}}, {3, 2}, RuloPathStep::Add},
        {"a free cell that is no neighbour", {{2, 1}}, {2, 3}, RuloPathStep::NotAround},
        {"the head itself", {{2, 1}}, {2, 1}, RuloPathStep::NotAround},
        {"a neighbouring piece", {{2, 1}}, {1, 1}, RuloPathStep::Blocked},
        {"the cell before the head", {{2, 1}, {2, 2}}, {2, 1}, RuloPathStep::StepBack},
        {"an older cell of the path", {{2, 1}, {2, 2}, {3, 2}}, {2, 1}, RuloPathStep::InPath},
        {"a hole", {{2, 1}, {2, 2}}, {1, 3}, RuloPathStep::Blocked},
        {"an ice piece", {{2, 1}, {2, 2}, {2, 3}}, {1, 4}, RuloPathStep::Blocked},
        {"a fifth cell for a 4", {{2, 1}, {2, 2}, {2, 3}, {3, 3}}, {3, 4}, RuloPathStep::Blocked},
        {"a fourth cell for a 4", {{2, 1}, {2, 2}, {2, 3}}, {3, 3}, RuloPathStep::Add},
    };
    // Going back to the start gives StepBack or InPath and not Blocked, although the start still
    // holds its 4. A piece N covers at most N cells, so the 4 may add a fourth cell but not a
    // fifth.
    for (const Case& c : cases)
        EXPECT_EQ(RuloPathRules::OnEnter(*level, Path(*level, c.path), At(*level, c.cell.first, c.cell.second)), c.step) << c.name;
    EXPECT_EQ(RuloPathRules::OnEnter(*level, {}, At(*level, 2, 2)), RuloPathStep::Blocked);
}

TEST_F(RuloPathRulesTest, ReleasingPlacesOnlyOnTheHead) {
    auto level = MakeBoard(kBoard);
    const auto path = Path(*level, {{2, 1}, {2, 2}, {2, 3}});
    EXPECT_EQ(RuloPathRules::OnRelease({}, At(*level, 2, 2)), RuloPathRelease::None);
    EXPECT_EQ(RuloPathRules::OnRelease(path, nullptr), RuloPathRelease::Cancel);
    EXPECT_EQ(RuloPathRules::OnRelease(path, At(*level, 2, 4)), RuloPathRelease::Keep);
    // The start is in the path but still holds its piece, so it keeps the path as the 5 at (2, 4)
    // does. The free middle cell (2, 2) cancels it.
    EXPECT_EQ(RuloPathRules::OnRelease(path, At(*level, 2, 1)), RuloPathRelease::Keep);
    EXPECT_EQ(RuloPathRules::OnRelease(path, At(*level, 2, 3)), RuloPathRelease::Place);
    EXPECT_EQ(RuloPathRules::OnRelease(path, At(*level, 2, 2)), RuloPathRelease::Cancel);
    EXPECT_EQ(RuloPathRules::OnRelease(path, At(*level, 3, 5)), RuloPathRelease::Cancel);
}

TEST_F(RuloPathRulesTest, CellsLeftBehindShowOneAndTheHeadWhatRemains) {
    // The arguments are the piece's number, the path length and the cell's index. With three cells
    // a 5 has spent two steps, so the head at index 2 shows 5 - 2 = 3.
    EXPECT_EQ(RuloPathRules::ShownNumber(5, 1, 0), 5);
    EXPECT_EQ(RuloPathRules::ShownNumber(5, 3, 0), 1);
    EXPECT_EQ(RuloPathRules::ShownNumber(5, 3, 1), 1);
    EXPECT_EQ(RuloPathRules::ShownNumber(5, 3, 2), 3);
    EXPECT_EQ(RuloPathRules::ShownNumber(2, 2, 1), 1);
}
