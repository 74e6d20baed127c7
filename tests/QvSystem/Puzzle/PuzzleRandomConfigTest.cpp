/*
 * Checks random level configs, which draw a template level, copy it and, for grid configs,
 * transform the copy by a row drawn from a weighted table. The transforms and the draw are tested
 * alone first, then together through GetRandomLevel. A config keeps its current copy: an unforced
 * call returns it if there is one, while a forced call draws again and replaces it. Templates
 * belong to the test, so they must outlive the draws that use them.
 */
#include "QvSystem/Puzzle/PuzzleRandomConfig.h"

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Resources.h"
#include "QvSystem/Puzzle/GridTestTypes.h"

using QvPuzzle::PuzzleRandomData;
using QvPuzzle::RandomLevelType;
using QvPuzzleTest::MakeLevel;
using QvPuzzleTest::TestCell;
using QvPuzzleTest::TestHexLevel;
using QvPuzzleTest::TestRandomConfig;
using QvPuzzleTest::TestRandomGridConfig;

namespace {

using Place = std::pair<int, int>;

// Wraps the rows in the shared vector that the table reads, as a table loaded from an asset would
// have them.
QvPuzzle::PuzzleRandomConfig::TableRandom Table(std::vector<PuzzleRandomData> rows) {
    QvPuzzle::PuzzleRandomConfig::TableRandom table;
    table.Rows = std::make_shared<std::vector<PuzzleRandomData>>(std::move(rows));
    return table;
}

}  // namespace

using PuzzleRandomConfig = GridTest;

TEST_F(PuzzleRandomConfig, EachTransformMovesTheFirstCell) {
    struct Case {
        RandomLevelType type;
        int rows, cols;
        Place first;
    } cases[] = {
        {RandomLevelType::None, 2, 3, {1, 1}},
        {RandomLevelType::HorRandomFlip, 2, 3, {1, 3}},
        {RandomLevelType::VerRandomFlip, 2, 3, {2, 1}},
        {RandomLevelType::FlipAll_RotateRevers, 2, 3, {2, 3}},
        {RandomLevelType::ClockwiseRotate, 3, 2, {1, 2}},
        {RandomLevelType::AnticlockwiseRotate, 3, 2, {3, 1}},
        {static_cast<RandomLevelType>(9), 2, 3, {1, 1}},
    };
    for (const Case& c : cases) {
        auto level = MakeLevel<TestHexLevel>(2, 3);
        // Transforms rewrite the row and column of the existing cells, so this pointer still
        // follows the same cell afterwards.
        const TestCell* first = level->elements[0].get();
        // On a 2 x 3 level a clockwise turn sends (r, c) to (c, 3 - r), so (1, 1) lands on (1, 2);
        // anticlockwise sends it to (4 - c, r), which is (3, 1). The value 9 matches no listed
        // transform and leaves the level as it is.
        PuzzleRandomData{c.type, 1.0f}.Apply(level.get());
        EXPECT_EQ(Place(level->row, level->colume), Place(c.rows, c.cols)) << static_cast<int>(c.type);
        EXPECT_EQ(Place(first->row, first->colume), c.first) << static_cast<int>(c.type);
    }
    // A null level must be accepted without a crash; there is nothing to compare.
    PuzzleRandomData{RandomLevelType::ClockwiseRotate, 1.0f}.Apply(nullptr);
}

TEST_F(PuzzleRandomConfig, WeightedDrawPicksRowsByTheirShare) {
    auto level = MakeLevel<TestHexLevel>(2, 2);
    // With weights 0, 100 and 0, row 1 holds the whole share, so no draw may land on its
    // neighbours. ApplyIndex is -1 until the first draw.
    auto table = Table({{RandomLevelType::None, 0.0f}, {RandomLevelType::None, 100.0f}, {RandomLevelType::None, 0.0f}});
    EXPECT_EQ(table.ApplyIndex, -1);
    for (int i = 0; i < 500; ++i) {
        table.ApplyRandom(level.get());
        ASSERT_EQ(table.ApplyIndex, 1);
    }

    // A total weight of zero gives no shares to draw by, and the first row is taken.
    auto zero = Table({{RandomLevelType::None, 0.0f}, {RandomLevelType::None, 0.0f}});
    zero.ApplyRandom(level.get());
    EXPECT_EQ(zero.ApplyIndex, 0);

    auto oneToThree = Table({{RandomLevelType::None, 1.0f}, {RandomLevelType::None, 3.0f}});
    int second = 0;
    constexpr int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        oneToThree.ApplyRandom(level.get());
        // ApplyIndex is 0 or 1 here, so the sum counts the draws of the second row.
        second += oneToThree.ApplyIndex;
    }
    // The expected share is 3 / (1 + 3) = 0.75. Over 4000 draws the standard deviation is about
    // 0.007, so a margin of 0.03 leaves chance failures very rare.
    EXPECT_NEAR(static_cast<double>(second) / draws, 0.75, 0.03);

    // Without rows nothing is drawn and the index stays at -1.
    auto empty = Table({});
    empty.ApplyRandom(level.get());
    EXPECT_EQ(empty.ApplyIndex, -1);
}

TEST_F(PuzzleRandomConfig, ForcedDrawsAlternateTemplatesAndTheCopyStaysUntilForced) {
    auto a = MakeLevel<TestHexLevel>(2, 2);
    auto b = MakeLevel<TestHexLevel>(3, 3);
    TestRandomConfig config;
    config.randomLevels = {Engine::Ref<TestHexLevel>(a.get()), Engine::Ref<TestHexLevel>(b.get())};
    EXPECT_EQ(config.LastIndex(), -1);
    EXPECT_EQ(config.GetCurlevelInstance(), nullptr);

    // Not forced, but there is no copy yet, so this call makes the first one.
    TestHexLevel* copy = config.GetRandomLevel(false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(config.GetRandomLevel(false), copy);
    EXPECT_EQ(config.GetCurlevelInstance(), copy);
    EXPECT_EQ(config.created, 1);

    // The reference turns empty when its level is destroyed, which the check after the loop relies
    // on.
    Engine::Ref<TestHexLevel> kept(copy);
    int last = config.LastIndex();
    for (int i = 0; i < 20; ++i) {
        TestHexLevel* next = config.GetRandomLevel(true);
        ASSERT_NE(next, nullptr);
        // A forced draw avoids the template used last, so with two templates they take turns.
        EXPECT_NE(config.LastIndex(), last);
        last = config.LastIndex();
        // The row count tells which template was copied: 2 rows for index 0, 3 for index 1.
        EXPECT_EQ(next->row, last == 0 ? 2 : 3);
        EXPECT_EQ(config.GetRandomLevel(false), next);
    }
    EXPECT_FALSE(kept) << "a replaced copy is destroyed";
    // One first copy plus 20 forced ones; the unforced calls in the loop made none.
    EXPECT_EQ(config.created, 21);
}

TEST_F(PuzzleRandomConfig, GridCopyIsTransformedAndTheTemplateUntouched) {
    auto level = MakeLevel<TestHexLevel>(3, 5, true);
    level->name = "Wide";
    // Marks one cell so that it can be found again after the turn.
    level->GetElementSafe(1, 1)->number = 7;
    TestRandomGridConfig config;
    config.randomLevels = {Engine::Ref<TestHexLevel>(level.get())};
    EXPECT_EQ(config.GetTableRandom(), nullptr);
    config.tableRandom = Table({{RandomLevelType::ClockwiseRotate, 1.0f}});

    TestHexLevel* copy = config.GetRandomLevel(true);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, level.get());
    EXPECT_EQ(config.GetTableRandom()->ApplyIndex, 0);
    EXPECT_EQ(Place(copy->row, copy->colume), Place(5, 3));
    EXPECT_TRUE(copy->indentFirstRow);
    EXPECT_EQ(copy->name, "Wide");
    EXPECT_EQ(copy->EleCount(), 15);
    // Turned clockwise, 3 x 5 becomes 5 x 3 and (1, 1) moves to column 3 + 1 - 1 = 3 of row 1,
    // taking its number along.
    EXPECT_EQ(copy->GetElementSafe(1, 3)->number, 7);

    // Writing to the copy must not reach the template, so the two may not share cells.
    copy->GetElementSafe(1, 3)->number = 2;
    EXPECT_EQ(Place(level->row, level->colume), Place(3, 5));
    EXPECT_EQ(level->GetElementSafe(1, 1)->number, 7);
    EXPECT_EQ(level->elements[0]->rotations, 0);
    // A grid config's draw leaves LastIndex unset, so it has no last template to avoid.
    EXPECT_EQ(config.LastIndex(), -1);
}

TEST_F(PuzzleRandomConfig, GridConfigDrawsMayRepeatATemplate) {
    auto a = MakeLevel<TestHexLevel>(2, 2);
    auto b = MakeLevel<TestHexLevel>(3, 3);
    TestRandomGridConfig config;
    config.randomLevels = {Engine::Ref<TestHexLevel>(a.get()), Engine::Ref<TestHexLevel>(b.get())};
    int repeats = 0;
    // No level has 0 rows, so the first draw cannot count as a repeat.
    int previous = 0;
    for (int i = 0; i < 40; ++i) {
        const int rows = config.GetRandomLevel(true)->row;
        repeats += rows == previous;
        previous = rows;
    }
    // If both templates are equally likely, 39 pairs in a row without a repeat have a chance of 1
    // in 2^39.
    EXPECT_GT(repeats, 0);
}

TEST_F(PuzzleRandomConfig, NoTemplateLogsAndGivesNone) {
    TestRandomGridConfig config;
    config.name = "Empty";
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(config.GetRandomLevel(false), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "'Empty'"));

    auto level = MakeLevel<TestHexLevel>(2, 2);
    config.randomLevels = {Engine::Ref<TestHexLevel>(level.get())};
    TestHexLevel* copy = config.GetRandomLevel(false);
    ASSERT_NE(copy, nullptr);
    // Destroying the template empties the config's reference to it, but the copy made earlier
    // lives on.
    level.reset();
    EXPECT_EQ(config.GetRandomLevel(true), nullptr) << "the template was destroyed";
    // A forced draw that finds no template leaves the current copy in place.
    EXPECT_EQ(config.GetCurlevelInstance(), copy);
}

TEST_F(PuzzleRandomConfig, LevelsAndConfigsLoadFromAssets) {
    // The destructor resets the folder even when an ASSERT leaves the test early, so later tests
    // do not load from it.
    struct AssetsFolder {
        AssetsFolder() { Engine::Resources::SetAssetsFolder(RULO_TEST_SOURCE_DIR "/QvSystem/Puzzle/Assets"); }
        ~AssetsFolder() { Engine::Resources::SetAssetsFolder(""); }
    } folder;
    Engine::Debug::ScopedCapture log;
    auto* level = Engine::Resources::Load<TestHexLevel>("Grid/TwoByThree");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(Place(level->row, level->colume), Place(2, 3));
    EXPECT_TRUE(level->indentFirstRow);
    // The entry 101>>5 belongs to cell (1, 1), whose number 5 is read again below. Position (1, 3)
    // has no entry, so the asset also covers a level with a gap.
    EXPECT_EQ(level->Serialization(), "101>>5|0|1@102>>0|0|1@201>>4|1|2@202>>7|0|1@203>>0|0|1");

    auto* config = Engine::Resources::Load<TestRandomGridConfig>("Grid/TurnConfig");
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->tableRandom.Count(), 2);
    EXPECT_EQ(config->tableRandom[1].randomType, RandomLevelType::AnticlockwiseRotate);
    TestHexLevel* copy = config->GetRandomLevel(false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Place(copy->row, copy->colume), Place(3, 2));
    // The 5 went from (1, 1) to (3, 1), which is the anticlockwise turn; clockwise would have put
    // it at (1, 2).
    EXPECT_EQ(copy->GetElementSafe(3, 1)->number, 5);
    EXPECT_EQ(level->GetElementSafe(1, 1)->number, 5);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}
