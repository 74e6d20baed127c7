/*
 * Checks how blasts spread: DropBomb starts one on a cell, and ResolveChain carries on from cells
 * already hit for as long as bombs are among them. Both change the board at once and return the
 * waves, where the bombs of one wave are those due at the same time. IsEmptyMap then tells whether
 * the board has no number of 2 or more left.
 */
#include "Script/GamePlay/Rules/RuloBombRules.h"

#include <gtest/gtest.h>

#include "QvTools/QvToolsTest.h"
#include "Script/GamePlay/Rules/RuloBoards.h"

using Rulo::RuloBombRules;
using Rulo::RuloState;
using RuloTest::At;
using RuloTest::MakeBoard;
using RuloTest::Path;
using RuloTest::Picture;
using RuloBombRulesTest = QvToolsTest;

// Rows 2, 4, ... sit half a cell right: (2, 2) touches (1, 2), (1, 3), (2, 1), (2, 3), (3, 2), (3, 3).
TEST_F(RuloBombRulesTest, ABombDroppedOnACellHitsItsNumberedNeighbours) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::vector<std::string> after;
        // The dropped bomb's own blast counts as the first wave. In the last case it hits the 2
        // and 3 bombs, they go off in the second wave and reach the 4 bomb, whose blast in the
        // third takes the 7.
        std::size_t waves;
    } cases[] = {
        {"a free cell: numbered neighbours go, free ones stay",
         {"9 4 3 9", "# . . 9", "9 2 . 9"}, {"9 . . 9", "# . . 9", "9 . . 9"}, 1},
        {"a piece: it goes too", {"# 4 . #", "# 5 . #", "# # 1 #"}, {"# . . #", "# . . #", "# # . #"}, 1},
        {"an ice neighbour keeps its piece with one hit less", {"# 3*2 . #", "# 6*1 1 #"}, {"# 3*1 . #", "# . . #"}, 1},
        {"a rule bomb next to it blasts in turn", {"7 2! . 9", "# . . 9", "# # . 9"}, {". . . 9", "# . . 9", "# # . 9"}, 2},
        {"chains go on while bombs are hit", {"# 2! 3! 4! 7", "# . . . ."}, {"# . . . .", "# . . . ."}, 3},
    };
    for (const Case& c : cases) {
        auto level = MakeBoard(c.board);
        const auto waves = RuloBombRules::DropBomb(*level, At(*level, 2, 2));
        EXPECT_EQ(Picture(*level), c.after) << c.name;
        EXPECT_EQ(waves.size(), c.waves) << c.name;
    }
}

TEST_F(RuloBombRulesTest, BlastsDueTogetherGoOffInHitOrderAndShareNoPiece) {
    // Both bombs of the group touch the 5 at (2, 2); the first blast takes it, the second finds it gone.
    auto level = MakeBoard({". 1! 1! .", ". 5 . ."});
    const auto hits = Rulo::RuloMergeRules::HitGroup(Path(*level, {{1, 2}, {1, 3}}));
    // The group's hits are already applied, so the bombs are found from what the hit records say
    // the cells held before.
    EXPECT_EQ(RuloBombRules::BombsHit(hits), Path(*level, {{1, 2}, {1, 3}}));
    const auto waves = RuloBombRules::ResolveChain(*level, hits);
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0].bombs, Path(*level, {{1, 2}, {1, 3}}));
    ASSERT_EQ(waves[0].hits.size(), 1u);
    EXPECT_EQ(waves[0].hits[0].cell, At(*level, 2, 2));
    EXPECT_EQ(waves[0].hits[0].numberBefore, 5);
    EXPECT_EQ(Picture(*level), (std::vector<std::string>{". . . .", ". . . ."}));
}

TEST_F(RuloBombRulesTest, AfterABombOnlyOnesAndFreeCellsMeanNoMoveIsLeft) {
    auto level = MakeBoard({"1 . 4", "1*2 . ."});
    EXPECT_FALSE(RuloBombRules::IsEmptyMap(*level));
    RuloBombRules::DropBomb(*level, At(*level, 1, 2));
    // A blast takes only one hit from the ice, so its 1 stays with one hit left.
    EXPECT_EQ(Picture(*level), (std::vector<std::string>{". . .", "1*1 . ."}));
    EXPECT_TRUE(RuloBombRules::IsEmptyMap(*level));
    // An iced 2 is still a number of 2 or more.
    At(*level, 2, 1)->Number(2);
    EXPECT_FALSE(RuloBombRules::IsEmptyMap(*level));
    EXPECT_TRUE(RuloBombRules::DropBomb(*level, nullptr).empty());
}
