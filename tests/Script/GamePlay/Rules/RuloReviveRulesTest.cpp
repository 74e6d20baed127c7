/*
 * Checks the two choices made for a revive: which pieces to clear at random and where to drop the
 * bomb. Both only pick cells; hitting them is left to the caller.
 */
#include "Script/GamePlay/Rules/RuloReviveRules.h"

#include <gtest/gtest.h>

#include <set>

#include "QvTools/QvToolsTest.h"
#include "Script/GamePlay/Rules/RuloBoards.h"

using Rulo::RuloElement;
using Rulo::RuloReviveRules;
using RuloTest::At;
using RuloTest::MakeBoard;
using RuloReviveRulesTest = QvToolsTest;

TEST_F(RuloReviveRulesTest, OnlyPlainPiecesAreClearedUpToTheCount) {
    auto level = MakeBoard({"5 . 3*2 2", "7! 1 # 4", ". 9 . ."});
    const std::set<RuloElement*> plain{At(*level, 1, 1), At(*level, 1, 4), At(*level, 2, 2), At(*level, 2, 4), At(*level, 3, 2)};
    const auto all = RuloReviveRules::GetRandomNumItems(*level, 8);
    EXPECT_EQ(std::set<RuloElement*>(all.begin(), all.end()), plain);
    // The set would hide a cell returned twice, so the size is checked as well. Asking for eight
    // gives just the five plain pieces there are.
    EXPECT_EQ(all.size(), 5u);
    const auto some = RuloReviveRules::GetRandomNumItems(*level, 3);
    EXPECT_EQ(some.size(), 3u);
    for (RuloElement* cell : some) EXPECT_TRUE(plain.contains(cell));
    EXPECT_EQ(std::set<RuloElement*>(some.begin(), some.end()).size(), 3u);
    // Ice with a single hit left is still not plain, so nothing qualifies.
    EXPECT_TRUE(RuloReviveRules::GetRandomNumItems(*MakeBoard({". 2*1"}), 8).empty());
}

TEST_F(RuloReviveRulesTest, TheBombGoesWhereMostNumberedCellsMeetTheEarliestOnATie) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::pair<int, int> target;
        // Numbered cells are counted, the target included, and their values do not matter: in the
        // second case the 2 and the touching 4, 4, 1 and 5 make 5. A board without numbers scores
        // 0 but still yields a cell.
        int score;
    } cases[] = {
        // Every cell counts 2 (itself and a neighbour, or the free cell its two neighbours).
        {"a tie keeps the earliest cell", {"1 2 . 3 4"}, {1, 1}, 2},
        // Rows 2, 4, ... sit half a cell right, so (2, 2) touches (1, 2), (1, 3), (3, 2) and (3, 3).
        {"a strictly higher count wins", {". 4 4 . .", ". 2 . . .", ". 1 5 . 9"}, {2, 2}, 5},
        {"free cells count around a piece", {". . .", "# 7 ."}, {1, 2}, 1},
        {"an empty board still gives its first cell", {"# . .", ". . #"}, {1, 2}, 0},
    };
    for (const Case& c : cases) {
        auto level = MakeBoard(c.board);
        const Rulo::RuloBombTarget target = RuloReviveRules::FindBombTarget(*level);
        EXPECT_EQ(target.cell, At(*level, c.target.first, c.target.second)) << c.name;
        EXPECT_EQ(target.score, c.score) << c.name;
    }
}
