/*
 * Checks what happens to a dragged piece N once it is released: cells behind the head count as 1s,
 * the head as N less the steps taken, and both trail and head may merge with equal touching
 * numbers. PlanMerge works the groups out without touching the board. ResolveMove carries the move
 * out and returns its groups and hits, and RuloBombRules::ResolveChain then lets off the bombs
 * among those hits.
 */
#include "Script/GamePlay/Rules/RuloMergeRules.h"

#include <gtest/gtest.h>

#include "QvTools/QvToolsTest.h"
#include "Script/GamePlay/Rules/RuloBombRules.h"
#include "Script/GamePlay/Rules/RuloBoards.h"

using Rulo::RuloBombRules;
using Rulo::RuloMergeRules;
using Rulo::RuloState;
using RuloTest::At;
using RuloTest::MakeBoard;
using RuloTest::Path;
using RuloTest::Picture;
using RuloMergeRulesTest = QvToolsTest;

using Groups = std::vector<std::pair<int, int>>;

// Each case drags along `path` and releases on its head; `after` is the board once the groups were
// cleared and their blasts went off, `groups` the (number, size) of each group cleared, in order.
// Rows 2, 4, ... sit half a cell right.
TEST_F(RuloMergeRulesTest, GroupsOfAPlacedMove) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::vector<std::pair<int, int>> path;
        std::vector<std::string> after;
        // A single cell is no group, so an isolated 3 leaves this empty. Pieces taken by a blast
        // are not counted either: the 5 beside the bomb 1 goes, yet the group stays at 3.
        Groups groups;
    } cases[] = {
        {"a 2 takes one step and both cells merge as 1s", {"2 . ."}, {{1, 1}, {1, 2}}, {". . ."}, {{1, 2}}},
        {"1s touching the trail join it, across rows", {"2 . .", "1 . 1"}, {{1, 1}, {1, 2}}, {". . .", ". . 1"}, {{1, 3}}},
        {"1s join through 1s", {"2 . 1 1"}, {{1, 1}, {1, 2}}, {". . . ."}, {{1, 4}}},
        {"a 5's head shows 3 and merges with a touching 3", {"5 . . 3"}, {{1, 1}, {1, 2}, {1, 3}}, {". . . ."}, {{1, 2}, {3, 2}}},
        {"a lone head becomes its number", {"5 . . ."}, {{1, 1}, {1, 2}, {1, 3}}, {". . 3 ."}, {{1, 2}}},
        {"an isolated 3: start 1, head 2, nothing scored", {"3 . ."}, {{1, 1}, {1, 2}}, {"1 2 ."}, {}},
        {"a start touching a 1 merges with it, the head keeps 2", {"1 3 . ."}, {{1, 2}, {1, 3}}, {". . 2 ."}, {{1, 2}}},
        {"the head floods equal numbers", {"4 . 3 3 3"}, {{1, 1}, {1, 2}}, {"1 . . . ."}, {{3, 4}}},
        {"an ice 3 scores with its group but loses one hit only", {"4 . 3*2 3"}, {{1, 1}, {1, 2}}, {"1 . 3*1 ."}, {{3, 3}}},
        {"a head showing 1 takes the whole path into the 1s", {"3 . . 1"}, {{1, 1}, {1, 2}, {1, 3}}, {". . . ."}, {{1, 4}}},
        {"equal numbers do not join through other numbers", {"4 . 2 3"}, {{1, 1}, {1, 2}}, {"1 3 2 3"}, {}},
        {"a bomb 1 in the group goes and blasts its neighbour", {"2 . 1! 5"}, {{1, 1}, {1, 2}}, {". . . ."}, {{1, 3}}},
        {"a group of 17", {"2 . 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"}, {{1, 1}, {1, 2}}, {". . . . . . . . . . . . . . . . ."}, {{1, 17}}},
    };
    for (const Case& c : cases) {
        auto level = MakeBoard(c.board);
        const Rulo::RuloMoveResult move = RuloMergeRules::ResolveMove(*level, Path(*level, c.path));
        // ResolveMove leaves blasts to the caller, so the board matches `after` only once the
        // chain has run on its hits.
        RuloBombRules::ResolveChain(*level, move.hits);
        EXPECT_EQ(Picture(*level), c.after) << c.name;
        EXPECT_EQ(move.groups, c.groups) << c.name;
    }
}

TEST_F(RuloMergeRulesTest, FloodFillKeepsTheSourceAndTheScanOrder) {
    auto level = MakeBoard({"3 1 1", ". 1 ."});
    // The source joins whatever it holds; neighbours only when equal, in neighbour order.
    const auto group = RuloMergeRules::FindNearSame(*level, {At(*level, 1, 1)}, 1);
    // The order carries on into the hits and so decides which bomb blasts first, which is why it
    // is compared exactly.
    EXPECT_EQ(group, Path(*level, {{1, 1}, {1, 2}, {2, 2}, {1, 3}}));
    EXPECT_EQ(RuloMergeRules::FindNearSame(*level, {At(*level, 2, 3)}, 7), Path(*level, {{2, 3}}));
}

TEST_F(RuloMergeRulesTest, ThePlanIsMadeBeforeAnyCellChanges) {
    auto level = MakeBoard({"5 . . 3"});
    const auto plan = RuloMergeRules::PlanMerge(*level, Path(*level, {{1, 1}, {1, 2}, {1, 3}}));
    // Two steps from a 5 leave 3, which equals the touching 3. Both groups have two cells, so
    // neither end is left to take a plain number.
    EXPECT_EQ(plan.headNumber, 3);
    EXPECT_TRUE(plan.MergesOnes());
    EXPECT_TRUE(plan.MergesHead());
    EXPECT_FALSE(plan.StartTakesOne());
    EXPECT_FALSE(plan.HeadTakesNumber());
    EXPECT_EQ(Picture(*level), (std::vector<std::string>{"5 . . 3"}));
    const auto hits = RuloMergeRules::HitGroup(plan.group1);
    ASSERT_EQ(hits.size(), 2u);
    // The record says 5 and not 1, since planning wrote no 1s to the trail. A free trail cell gets
    // a record too, with 0.
    EXPECT_EQ(hits[0].numberBefore, 5);
    EXPECT_EQ(hits[0].state, RuloState::None);
    EXPECT_EQ(hits[1].numberBefore, 0);
}

TEST_F(RuloMergeRulesTest, GroupScoresFollowTheTable) {
    // The score is number times group size, 9 * 16 = 144, and the product simply goes on past 16
    // cells.
    EXPECT_EQ(RuloMergeRules::GroupScore(9, 16), 144);
    EXPECT_EQ(RuloMergeRules::GroupScore(9, 17), 153);
    EXPECT_EQ(RuloMergeRules::GroupScore(1, 2), 2);
}
