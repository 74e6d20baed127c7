/*
 * Checks the score table through direct scores, row views and lookups by row and column name. Rows
 * run from 1 to 25, and a group scores its number times its size.
 */
#include "Script/GamePlay/Score/StaticScore.h"

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Script/GamePlay/Score/ModelScore.h"

using Rulo::ModelScore;
using Rulo::StaticScore;

TEST(StaticScore, AGroupScoresItsNumberTimesItsSize) {
    struct Case {
        int num, count, score;
    } cases[] = {
        {1, 2, 2}, {9, 16, 144}, {25, 16, 400}, {1, 16, 16}, {25, 2, 50}, {3, 3, 9},
        // Past the table's last column the table's own rule goes on.
        {9, 17, 153}, {2, 37, 74},
    };
    Engine::Debug::ScopedCapture log;
    for (const Case& c : cases) EXPECT_EQ(StaticScore::GetScore(c.num, c.count), c.score) << c.num << " x " << c.count;
    // Sizes 17 and 37 lie past the last column, yet they must score without logging anything.
    EXPECT_TRUE(log.records().empty());
}

TEST(StaticScore, NumbersOutsideTheTableLogAndScoreNothing) {
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(StaticScore::GetScore(26, 2), 0);
    EXPECT_EQ(StaticScore::GetScore(0, 2), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "取到了意料之后的数值26"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "取到了意料之后的数值0"));
    // A group of one scores 0 with a warning, not an error. The count covers the whole test, so
    // the numbers without a row must not have warned.
    EXPECT_EQ(StaticScore::GetScore(5, 1), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
}

TEST(StaticScore, RowViewsReadTheirRow) {
    ModelScore* model = StaticScore::GetModel("7");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Num(), 7);
    EXPECT_EQ(model->Count2(), 14);
    EXPECT_EQ(model->Count16(), 112);
    // An unknown row gives null, so callers have to check before reading.
    EXPECT_EQ(StaticScore::GetModel("26"), nullptr);
    EXPECT_EQ(StaticScore::instance().Count(), 25);
    EXPECT_EQ(StaticScore::instance().GetInt("25", "count9"), 225);
}
