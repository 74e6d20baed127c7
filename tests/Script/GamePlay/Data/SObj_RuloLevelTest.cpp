/*
 * Checks the level data: loading it from an asset, resetting its board, drawing numbers and
 * deciding whether a level is over. The first test reads an asset, while the others build boards
 * with MakeBoard or MakeEndlessBoard, which also start a game on them. Design and run-time values
 * are separate, so a test can change cells and then see what ResetInfos brings back.
 */
#include "Script/GamePlay/Data/SObj_RuloLevel.h"

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Resources.h"
#include "QvTools/QvToolsTest.h"
#include "Script/GamePlay/Rules/RuloBoards.h"

using Rulo::RuloElement;
using Rulo::RuloState;
using Rulo::SObj_RefreshRules;
using Rulo::SObj_RuloLevel;
using RuloTest::At;
using RuloTest::MakeBoard;
using RuloTest::Picture;
using SObj_RuloLevelTest = QvToolsTest;

namespace {

// Points the resource loader at the test assets for one scope. The destructor resets the folder
// even when an ASSERT leaves the test early, so the setting does not leak into the next test.
struct TestAssets {
    TestAssets() { Engine::Resources::SetAssetsFolder(RULO_TEST_SOURCE_DIR "/Script/GamePlay/Data/Assets"); }
    ~TestAssets() { Engine::Resources::SetAssetsFolder(""); }
};

}  // namespace

TEST_F(SObj_RuloLevelTest, LoadsFromItsAssetWithItsRulesAndDefaults) {
    TestAssets assets;
    Engine::Debug::ScopedCapture log;
    auto* level = Engine::Resources::Load<SObj_RuloLevel>("Levels/SmallLevel");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(level->name, "SmallLevel");
    EXPECT_FALSE(level->isEndless);
    EXPECT_FLOAT_EQ(level->mapOffsetX, 0.5f);
    EXPECT_EQ(level->genernalNumbers, 2);
    EXPECT_TRUE(level->genernalNumsOnStart);
    EXPECT_EQ(level->maxNum, 4);
    EXPECT_EQ(level->limitStep, 1);
    EXPECT_TRUE(level->finishWithLessThanItems.enable);
    EXPECT_EQ(level->finishWithLessThanItems.value, 2);
    ASSERT_EQ(level->rules.size(), 1u);
    ASSERT_TRUE(level->rules[0]);
    const SObj_RefreshRules& rule = *level->rules[0];
    EXPECT_EQ(rule.targetState, RuloState::Ice);
    ASSERT_EQ(rule.RuleInfos.Count(), 2);
    EXPECT_EQ(rule.RuleInfos[0], (Rulo::StepInfo{0, 4, 1, 2}));
    EXPECT_EQ(rule.RuleInfos[1], (Rulo::StepInfo{10, 2, 2, 4}));
    EXPECT_TRUE(rule.cdnLimitMaxWithAbs.enable);
    EXPECT_FALSE(rule.cdnLimitMinWithMap.enable);

    level->ResetInfos(false);
    EXPECT_EQ(RuloTest::Picture(*level), (std::vector<std::string>{"# 5 .", "7*3 2! #"}));
    EXPECT_EQ(level->realElements.size(), 4u);
}

TEST_F(SObj_RuloLevelTest, RealElementsLeaveOutHolesAndResetInfosRestoresOrKeeps) {
    auto level = MakeBoard({"# 3 .", "4*2 . #"});
    ASSERT_EQ(level->realElements.size(), 4u);
    for (const RuloElement* cell : level->realElements) EXPECT_FALSE(cell->IsInvalid());
    EXPECT_EQ(level->realElements.front(), At(*level, 1, 2));
    // An id is row * 100 + column, so (2, 1) is 201; number, state and state parameter follow it.
    // The holes 101 and 203 get no entry.
    EXPECT_EQ(level->Serialization(), "102>>3|0|1@103>>0|0|1@201>>4|1|2@202>>0|0|1");

    At(*level, 1, 3)->Number(6);
    At(*level, 2, 1)->OnHit();
    // With true the run-time changes survive: the 6 stays and the ice keeps its one remaining hit.
    // With false the board returns to the design, a free cell and 4*2.
    level->ResetInfos(true);
    EXPECT_EQ(Picture(*level), (std::vector<std::string>{"# 3 6", "4*1 . #"}));
    level->ResetInfos(false);
    EXPECT_EQ(Picture(*level), (std::vector<std::string>{"# 3 .", "4*2 . #"}));
}

TEST_F(SObj_RuloLevelTest, GenernalNumbersDrawsTheCountWithinOneToMaxNum) {
    auto level = MakeBoard({". ."});
    const std::vector<int> numbers = level->GenernalNumbers();
    ASSERT_EQ(numbers.size(), 3u);
    bool seen[10] = {};
    // 900 numbers in all, enough that an unseen value means a wrong range and not bad luck.
    for (int i = 0; i < 300; ++i)
        for (int n : level->GenernalNumbers()) {
            // ASSERT and not EXPECT, since n is about to index the ten slots of seen.
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 9);
            seen[n] = true;
        }
    for (int n = 1; n <= 9; ++n) EXPECT_TRUE(seen[n]) << n;

    // An upper bound below 1 still gives ones and not zeros, which would mean free cells.
    level->maxNum = 0;
    for (int n : level->GenernalNumbers()) EXPECT_EQ(n, 1);
    level->genernalNumbers = 0;
    EXPECT_TRUE(level->GenernalNumbers().empty());
}

TEST_F(SObj_RuloLevelTest, CheckFinish) {
    struct Case {
        bool isEndless;
        bool enable;
        int step;
        int pieces;
        bool finished;
        bool failed;
    } cases[] = {
        {false, true, 4, 3, false, false},
        {false, true, 5, 3, true, false},
        {false, true, 5, 4, false, true},
        {false, false, 5, 0, false, false},
        {true, true, 5, 3, false, false},
        {true, true, 9, 9, false, false},
    };
    for (const Case& c : cases) {
        auto level = MakeBoard({". . . . . . . . ."});
        level->isEndless = c.isEndless;
        // The comparison is strict: with a limit of 4, three pieces at step 5 finish the level and
        // four fail it.
        level->finishWithLessThanItems = {c.enable, 4};
        for (int i = 0; i < c.pieces; ++i) level->realElements[static_cast<std::size_t>(i)]->Number(2);
        // Starts as true so that a false result shows CheckFinish wrote it, even when the level
        // just goes on.
        bool failed = true;
        EXPECT_EQ(level->CheckFinish(c.step, failed), c.finished) << c.step << " " << c.pieces;
        EXPECT_EQ(failed, c.failed) << c.step << " " << c.pieces;
    }
}

TEST_F(SObj_RuloLevelTest, TheEndlessBoardIsTheHexagonOfRadiusThree) {
    auto level = RuloTest::MakeEndlessBoard();
    ASSERT_EQ(level->realElements.size(), 37u);
    std::vector<RuloElement*> ring;
    for (int radius = 0; radius <= 3; ++radius)
        for (RuloElement* cell : level->GetCircleElements(At(*level, 4, 4), radius)) {
            EXPECT_FALSE(cell->IsInvalid()) << cell->ToLog2();
            ring.push_back(cell);
        }
    // Rings 0 to 3 hold 1 + 6 + 12 + 18 = 37 cells, so neither a hole nor the board edge cuts a
    // ring short.
    EXPECT_EQ(ring.size(), 37u);
}
