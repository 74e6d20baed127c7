/*
 * Covers the saved form of a board: Save writes one entry per real cell, Load puts such a text
 * onto a level of the same design, and Check tells whether a text is acceptable. A text is taken
 * whole or not at all, so a refused one leaves the run-time board as it was.
 */
#include "Script/GamePlay/Rules/RuloBoardText.h"

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "QvTools/QvToolsTest.h"
#include "Script/GamePlay/Rules/RuloBoards.h"

using Rulo::RuloBoardText;
using Rulo::RuloState;
using RuloTest::At;
using RuloTest::MakeBoard;
using RuloTest::Picture;
using RuloBoardTextTest = QvToolsTest;

namespace {
const std::vector<std::string> kBoard = {"# 3 .", "4*2 . 5!"};
}

TEST_F(RuloBoardTextTest, ASavedBoardLoadsBackIntoAFreshLevel) {
    auto level = MakeBoard(kBoard);
    At(*level, 1, 3)->Number(6);
    At(*level, 2, 1)->OnHit();
    const std::string text = RuloBoardText::Save(*level);
    // The changed cells show up as the 6 at 103 and the single hit left at 201. State 1 is ice and
    // 2 is bomb.
    EXPECT_EQ(text, "102>>3|0|1@103>>6|0|1@201>>4|1|1@202>>0|0|1@203>>5|2|1");

    auto fresh = MakeBoard(kBoard);
    Engine::Debug::ScopedCapture log;
    ASSERT_TRUE(RuloBoardText::Load(*fresh, text));
    EXPECT_TRUE(log.records().empty());
    EXPECT_EQ(Picture(*fresh), Picture(*level));
    EXPECT_EQ(fresh->realElements.size(), 5u);
    EXPECT_EQ(RuloBoardText::Save(*fresh), text);
}

TEST_F(RuloBoardTextTest, AnyBadEntryDropsTheWholeSavedBoardWithOneErrorLine) {
    // Besides malformed fields, the list has an unknown id (999), a hole (101), a cell given twice
    // (102), a missing cell (203) and a number too large for a 32-bit int.
    const char* texts[] = {
        "garbage",
        "102>>3|0|1@103>>6|0",
        "102>>3|0|1@103>>6|0|1|9@201>>4|1|1@202>>0|0|1@203>>5|2|1",
        "102>>3|0|1@103>>x|0|1@201>>4|1|1@202>>0|0|1@203>>5|2|1",
        "102>>3|0|1@103>>-2|0|1@201>>4|1|1@202>>0|0|1@203>>5|2|1",
        "102>>3|0|1@103>>6|3|1@201>>4|1|1@202>>0|0|1@203>>5|2|1",
        "102>>3|0|1@103>>6|-1|1@201>>4|1|1@202>>0|0|1@203>>5|2|1",
        "102>>3|0|1@103>>6|0|-1@201>>4|1|1@202>>0|0|1@203>>5|2|1",
        "102>>3|0|1@103>>6|0|1@201>>4|1|1@202>>0|0|1@203>>5|2|1@999>>1|0|1",
        "101>>1|0|1@102>>3|0|1@103>>6|0|1@201>>4|1|1@202>>0|0|1@203>>5|2|1",
        "102>>3|0|1@102>>3|0|1@103>>6|0|1@201>>4|1|1@202>>0|0|1@203>>5|2|1",
        "102>>3|0|1@103>>6|0|1@201>>4|1|1@202>>0|0|1",
        "102>>3|0|1@@203>>5|2|1",
        "102>>3|0|1@103>>6|0|1@201>>4|1|1@202>>0|0|1@203>>5|2|99999999999",
    };
    for (const char* text : texts) {
        auto level = MakeBoard(kBoard);
        // The 8 differs from both the design and the texts, so a partly applied or reset board
        // would show up in the picture.
        At(*level, 2, 2)->Number(8);
        Engine::Debug::ScopedCapture log;
        EXPECT_FALSE(RuloBoardText::Load(*level, text)) << text;
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << text;
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "TestBoard")) << text;
        EXPECT_EQ(Picture(*level), (std::vector<std::string>{"# 3 .", "4*2 8 5!"})) << text;
    }
}

TEST_F(RuloBoardTextTest, AnEmptyTextIsNoSavedBoardAndLogsNothing) {
    auto level = MakeBoard(kBoard);
    Engine::Debug::ScopedCapture log;
    EXPECT_FALSE(RuloBoardText::Check(*level, ""));
    EXPECT_FALSE(RuloBoardText::Load(*level, ""));
    EXPECT_TRUE(log.records().empty());
    // The same level accepts its own saved text, so the refusals above come from the text and not
    // from the board.
    EXPECT_TRUE(RuloBoardText::Check(*level, RuloBoardText::Save(*level)));
}
