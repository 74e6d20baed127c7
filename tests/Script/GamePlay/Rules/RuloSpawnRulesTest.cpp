/*
 * Checks a spawn turn in its two halves. PlanSpawn picks cells for the queued numbers while free
 * ones last, and ApplySpawn writes them to the board; DrawNext then draws the following numbers
 * and announces cells for them. Announced ids go into the next plan, where they hold only if the
 * player has not filled the cell meanwhile. Planning and drawing leave the board as it is.
 */
#include "Script/GamePlay/Rules/RuloSpawnRules.h"

#include <gtest/gtest.h>

#include <set>

#include "QvTools/QvToolsTest.h"
#include "Script/GamePlay/Rules/RuloBoards.h"

using Rulo::RuloElement;
using Rulo::RuloSpawnRules;
using RuloTest::At;
using RuloTest::MakeBoard;
using RuloTest::Picture;
using RuloSpawnRulesTest = QvToolsTest;

TEST_F(RuloSpawnRulesTest, ANumberLandsOnItsAnnouncedCellWhileItIsFreeElseOnARandomFreeOne) {
    // Repeated because the fallback cell is random.
    for (int run = 0; run < 20; ++run) {
        auto level = MakeBoard({". . . . .", "# . 7 . ."});
        // The player's move took the cell announced for the second number.
        At(*level, 1, 2)->Number(3);
        const auto plan = RuloSpawnRules::PlanSpawn(*level, {4, 5}, {101, 102});
        ASSERT_EQ(plan.placements.size(), 2u);
        EXPECT_EQ(plan.placements[0].cell, At(*level, 1, 1));
        EXPECT_TRUE(plan.placements[0].announced);
        const RuloElement* random = plan.placements[1].cell;
        EXPECT_FALSE(plan.placements[1].announced);
        // Still empty, as planning only chooses; the number appears with ApplySpawn.
        EXPECT_TRUE(random->IsEmpty());
        EXPECT_NE(random, At(*level, 1, 1));
        EXPECT_FALSE(plan.Failed());
        // Eight free cells, less the one the move took and the two planned, leave five.
        EXPECT_EQ(plan.freeCells.size(), 5u);

        RuloSpawnRules::ApplySpawn(plan);
        EXPECT_EQ(At(*level, 1, 1)->Number(), 4);
        EXPECT_EQ(random->Number(), 5);
    }
}

TEST_F(RuloSpawnRulesTest, FreeCellsDecideWhetherTheTurnLosesAndWhere) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::size_t placed;
        // Index of the first number without a cell, or -1 when all were placed.
        int failedIndex;
        bool fullAfterPlacing;
        std::vector<int> falling;
    } cases[] = {
        {"room to spare", {"2 . . . ."}, 3, -1, false, {2}},
        {"exactly as many free cells as numbers: the closing step loses", {"2 . . ."}, 3, -1, true, {2}},
        {"two free cells for three numbers: the third loses", {"2 . ."}, 2, 2, false, {2}},
        {"a full board: the first number loses", {"2 3 #"}, 0, 0, false, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        auto level = MakeBoard(c.board);
        const auto plan = RuloSpawnRules::PlanSpawn(*level, {1, 2, 3}, {});
        EXPECT_EQ(plan.placements.size(), c.placed) << c.name;
        EXPECT_EQ(plan.failedIndex, c.failedIndex) << c.name;
        EXPECT_EQ(plan.Failed(), c.failedIndex >= 0) << c.name;
        // Three numbers on three free cells set this while Failed() stays false. In the third case
        // it is not set although both free cells are used, because Failed() already reports that
        // loss.
        EXPECT_EQ(plan.FullAfterPlacing(), c.fullAfterPlacing) << c.name;
        // The result runs from the target index to the last number, so 0 of 3 gives {0, 1, 2} and
        // 2 of 3 gives {2}.
        EXPECT_EQ(RuloSpawnRules::GetFailedTargets(plan.targetIndex, 3), c.falling) << c.name;
        for (std::size_t i = 0; i < plan.placements.size(); ++i) EXPECT_EQ(plan.placements[i].index, static_cast<int>(i)) << c.name;
    }
    EXPECT_TRUE(RuloSpawnRules::GetFailedTargets(-1, 0).empty());
}

TEST_F(RuloSpawnRulesTest, TheNextNumbersAreAnnouncedOnDistinctFreeCellsWhileAnyAreLeft) {
    auto level = RuloTest::MakeEndlessBoard();
    std::vector<RuloElement*> free = RuloSpawnRules::GenernalNumList(*level);
    ASSERT_EQ(free.size(), 37u);
    const auto draw = RuloSpawnRules::DrawNext(*level, free);
    ASSERT_EQ(draw.numbers.size(), 3u);
    ASSERT_EQ(draw.announcedIds.size(), 3u);
    EXPECT_EQ(std::set<int>(draw.announcedIds.begin(), draw.announcedIds.end()).size(), 3u);
    // DrawNext takes the cells it announces out of the caller's list, 37 - 3 = 34, so none is
    // announced twice.
    EXPECT_EQ(free.size(), 34u);
    for (int id : draw.announcedIds) {
        EXPECT_TRUE(level->GetElementSafe(id)->IsEmpty());
        for (const RuloElement* left : free) EXPECT_NE(left->id(), id);
    }

    // Two cells left for three numbers: the first two are announced, the third goes unannounced.
    auto small = MakeBoard({"5 . 6 ."});
    std::vector<RuloElement*> two = RuloSpawnRules::GenernalNumList(*small);
    const auto partial = RuloSpawnRules::DrawNext(*small, two);
    EXPECT_EQ(partial.numbers.size(), 3u);
    // Compared as a set, since the two cells may be drawn in either order.
    EXPECT_EQ(std::set<int>(partial.announcedIds.begin(), partial.announcedIds.end()), (std::set<int>{102, 104}));
    EXPECT_TRUE(two.empty());
    EXPECT_EQ(Picture(*small), (std::vector<std::string>{"5 . 6 ."}));
}
