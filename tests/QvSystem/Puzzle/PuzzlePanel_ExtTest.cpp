/*
 * Checks which items a panel reports as neighbours of an item on a hexagonal grid, and in which
 * order. The order matters because whole lists are compared, and leaving items out must not
 * disturb it.
 */
#include <utility>
#include <vector>

#include "PuzzlePanelTest.h"

namespace {

class PuzzlePanel_Ext : public PuzzlePanelTest {
protected:
    /// The items of these positions, in order.
    static std::vector<TestItem*> Items(TestPanel* panel, const std::vector<std::pair<int, int>>& cells) {
        // A position outside the level would add a null item.
        std::vector<TestItem*> items;
        for (const auto& [row, col] : cells) items.push_back(panel->GetItem(row, col));
        return items;
    }
};

// Row 2 of a level that does not indent its first row is indented.
TEST_F(PuzzlePanel_Ext, AroundItemsFollowTheGridsNeighbourOrder) {
    TestPanel* panel = MakePanel();
    panel->sceneObject()->SetActive(true);
    panel->BeginGame(MakeLevels(1, 3, 3), nullptr);

    TestItem* centre = panel->GetItem(2, 2);
    // Indented row 2 touches columns 2 and 3 of the rows above and below. Row 1 is not indented,
    // so (1, 2) touches columns 1 and 2 of row 2, and neighbours in row 0 drop out.
    EXPECT_EQ(panel->FindAroundItems(centre), Items(panel, {{1, 2}, {3, 2}, {2, 3}, {2, 1}, {1, 3}, {3, 3}}));
    EXPECT_EQ(panel->FindAroundItems(panel->GetItem(1, 2)), Items(panel, {{2, 2}, {1, 3}, {1, 1}, {2, 1}}));

    const std::vector<TestItem*> seen = Items(panel, {{1, 3}, {2, 1}});
    EXPECT_EQ(panel->FindAroundItemsBut(centre, &seen), Items(panel, {{1, 2}, {3, 2}, {2, 3}, {3, 3}}));
    EXPECT_EQ(panel->FindAroundItemsBut(centre, nullptr).size(), 6u);
    EXPECT_TRUE(panel->FindAroundItems(nullptr).empty());
}

}  // namespace
