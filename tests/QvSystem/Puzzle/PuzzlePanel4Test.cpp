/*
 * Checks how a panel spreads a level's cells over pooled items and how it moves through a list of
 * levels. BeginGame fills the items in row order, so a position turns into a pool index through
 * the current level's column count. GetItem goes through that index, and the tests compare its
 * answers with the pool and the level. The panel is made inactive by the fixture, so it is
 * activated before BeginGame.
 */
#include <utility>
#include <vector>

#include "PuzzlePanelTest.h"

namespace {

class PuzzlePanel4 : public PuzzlePanelTest {
protected:
    /// Every position of the current level has its item, shown, holding the level's cell there.
    static void ExpectItemsShowCells(TestPanel* panel) {
        // A failed ASSERT returns from this helper alone; the calling test carries on with its
        // next line.
        TestHexLevel* level = panel->curLevel.Get();
        ASSERT_NE(level, nullptr);
        for (int r = 1; r <= level->row; ++r) {
            for (int c = 1; c <= level->colume; ++c) {
                SCOPED_TRACE(testing::Message() << "(" << r << ", " << c << ")");
                TestItem* item = panel->GetItem(r, c);
                ASSERT_NE(item, nullptr);
                EXPECT_TRUE(item->sceneObject()->activeSelf());
                EXPECT_EQ(item->curElement, level->GetElementSafe(r, c));
                EXPECT_EQ(item->Row(), r);
                EXPECT_EQ(item->Col(), c);
            }
        }
        // CurSpawnCount covers the items in use and leaves out spares: after the 2 x 3 level it is
        // 6 while Count() is 12.
        EXPECT_EQ(panel->itemPool.CurSpawnCount(), level->row * level->colume);
    }
};

TEST_F(PuzzlePanel4, FillsOneItemPerCellAndPassesToTheNextLevel) {
    Levels levels = MakeLevels(1, 3, 4);
    const Levels small = MakeLevels(1, 2, 3);
    // The list holds references; the fixture's ownedLevels keeps the level objects alive.
    levels.push_back(small[0]);
    TestPanel* panel = MakePanel();
    panel->sceneObject()->SetActive(true);
    std::vector<int> levelDone;
    int finished = 0;
    panel->BeginGame(levels, [&] { ++finished; }, 0, [&](int next) { levelDone.push_back(next); });
    ExpectItemsShowCells(panel);

    panel->ToNextLevel();
    EXPECT_EQ(panel->curLevel.Get(), levels[1].Get());
    // The callback receives the index after the level just done: 1 here, and 2, the size of the
    // list, after the last one.
    EXPECT_EQ(levelDone, std::vector<int>{1});
    ExpectItemsShowCells(panel);
    // The bigger level's items beyond this one stay as hidden spares.
    EXPECT_EQ(panel->itemPool.Count(), 12);
    for (int i = 6; i < 12; ++i) EXPECT_FALSE(panel->itemPool.GetItemSafe(i)->sceneObject()->activeSelf()) << i;

    // There is no third level, so this call ends the set and runs the finish callback once.
    panel->ToNextLevel();
    EXPECT_EQ(levelDone, (std::vector<int>{1, 2}));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(panel->doFinished);
}

TEST_F(PuzzlePanel4, APositionWithoutACellGetsAnItemWithNone) {
    Levels levels = MakeLevels(1, 2, 2);
    auto& cells = levels[0]->elements;
    cells.erase(cells.begin() + 1);  // (1, 2)
    TestPanel* panel = MakePanel();
    panel->sceneObject()->SetActive(true);
    panel->BeginGame(levels, nullptr);

    TestItem* item = panel->GetItem(1, 2);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->sceneObject()->activeSelf());
    EXPECT_EQ(item->curElement, nullptr);
    // The item is refreshed even though it has no cell, so its view can show the gap.
    EXPECT_EQ(item->refreshes, 1);
    // After the erase, cell (2, 2) is at list index 2 but its item is at pool index 3, so cells
    // must be matched by position and not by list order.
    EXPECT_EQ(panel->GetItem(2, 2)->curElement, levels[0]->GetElementSafe(2, 2));
}

TEST_F(PuzzlePanel4, GetItemGivesNoneOutsideTheCurrentLevel) {
    TestPanel* panel = MakePanel();
    panel->sceneObject()->SetActive(true);
    EXPECT_EQ(panel->GetIndex(1, 1), -1);
    EXPECT_EQ(panel->GetItem(1, 1), nullptr);

    panel->BeginGame(MakeLevels(1, 3, 4), nullptr);
    // With 4 columns the index is (row - 1) * 4 + (col - 1): (2, 3) gives 4 + 2 = 6. For (2, 0)
    // the same sum gives 3, the item of (1, 4), hence the need for a range check on both numbers.
    const std::pair<std::pair<int, int>, int> cases[] = {
        {{1, 1}, 0}, {{2, 3}, 6}, {{3, 4}, 11},
        // Outside the level: the pool index alone would reach (2, 1) or a spare.
        {{1, 5}, -1}, {{0, 1}, -1}, {{4, 1}, -1}, {{2, 0}, -1}, {{-1, 3}, -1},
    };
    for (const auto& [cell, index] : cases) {
        const auto [row, col] = cell;
        SCOPED_TRACE(testing::Message() << "(" << row << ", " << col << ")");
        TestItem* expected = index < 0 ? nullptr : panel->itemPool.GetItemSafe(index);
        EXPECT_EQ(panel->GetItem(row, col), expected);
        if (index >= 0) {
            EXPECT_EQ(panel->GetIndex(row, col), index);
        }
    }
    EXPECT_EQ(panel->GetItem(nullptr), nullptr);
    // Looking up by cell uses the cell's own position: (3, 2) gives 2 * 4 + 1 = 9.
    EXPECT_EQ(panel->GetItem(panel->curLevel->GetElementSafe(3, 2)), panel->itemPool.GetItemSafe(9));
}

}  // namespace
