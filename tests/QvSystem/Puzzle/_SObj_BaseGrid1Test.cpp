/*
 * Tests a rectangular board whose rows and columns count from 1 and whose cells sit in a flat
 * list. A cell's id is its row times 100 plus its column, and lookups go through an index,
 * dictLink, kept beside the list. The tests cover lookups, neighbours, flips, quarter and half
 * turns, filling up the rectangle and the text form of a level. Flips and turns change the
 * coordinates of existing cells, so many tests hold a cell pointer across the operation and then
 * ask where that cell went.
 */
#include "QvSystem/Puzzle/_SObj_BaseGrid1.h"

#include <gtest/gtest.h>

#include <map>

#include "Engine/Core/Debug.h"
#include "QvSystem/Puzzle/GridTestTypes.h"

using QvPuzzleTest::MakeLevel;
using QvPuzzleTest::Place;
using QvPuzzleTest::Places;
using QvPuzzleTest::TestCell;
using QvPuzzleTest::TestHexLevel;
using QvPuzzleTest::TestSquareLevel;

namespace {

/// Every present cell's content keyed by place, to compare whole boards.
std::map<Place, std::string> Board(const TestSquareLevel& level) {
    std::map<Place, std::string> board;
    // Assignment lets the last of several cells on one place win, so compare EleCount as well
    // where duplicates matter.
    for (const auto& cell : level.elements) board[{cell->row, cell->colume}] = cell->Text();
    return board;
}

}  // namespace

using _SObj_BaseGrid1 = GridTest;

TEST_F(_SObj_BaseGrid1, SafeLookupsOutsideTheRectangleGiveNone) {
    auto level = MakeLevel<TestSquareLevel>(3, 4);
    // Covers zero, negative and too large values on either axis; on this 3 x 4 board row 4 and
    // column 5 are the first ones past the end.
    const Place outside[] = {{0, 1}, {1, 0}, {-1, 2}, {2, -3}, {4, 1}, {1, 5}, {0, 0}, {-1, -1}};
    for (auto [r, c] : outside) EXPECT_EQ(level->GetElementSafe(r, c), nullptr) << r << "," << c;
    EXPECT_EQ(level->GetElementSafe(1, 4)->id(), 104);
    // The overload taking an id returns null for an absent cell, whereas the one taking row and
    // column creates it.
    EXPECT_EQ(level->GetElement(999), nullptr);
    EXPECT_EQ(level->GetUpElement(level->GetElementSafe(1, 1)), nullptr);
    EXPECT_EQ(level->GetDownElement(nullptr), nullptr);
}

TEST_F(_SObj_BaseGrid1, GetElementCreatesAnAbsentCellThatLookupsThenFind) {
    TestSquareLevel level;
    // Setting the counts alone makes no cells, so the list starts empty.
    level.row = 2;
    level.colume = 2;
    // The safe lookup must come first, to show that it does not create the cell.
    EXPECT_EQ(level.GetElementSafe(2, 1), nullptr);
    TestCell* created = level.GetElement(2, 1);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->id(), 201);
    ASSERT_EQ(level.elements.size(), 1u);
    EXPECT_EQ(level.elements[0].get(), created);
    EXPECT_EQ(level.GetElementSafe(2, 1), created);
    EXPECT_EQ(level.GetElement(2, 1), created);
    EXPECT_EQ(level.SetElement(2, 1), created);
    // The index counts from zero, so 3 is the last of the four places. The cell is created on the
    // way, which makes two cells present, while Count gives the 2 x 2 places of the rectangle.
    EXPECT_EQ(level.GetElementWithIndex(3)->id(), 202);
    EXPECT_EQ(level.EleCount(), 2);
    EXPECT_EQ(level.Count(), 4);
}

TEST_F(_SObj_BaseGrid1, LookupKeepsTheFirstCellOfAnIdAndIgnoresCellsOutside) {
    auto level = MakeLevel<TestSquareLevel>(2, 2);
    auto duplicate = std::make_unique<TestCell>(1, 2);
    // The pointer is saved before the move below empties the unique_ptr.
    const TestCell* second = duplicate.get();
    level->elements.push_back(std::move(duplicate));
    // Row 3 lies outside the 2 x 2 board, so id 301 is not found, yet EleCount counts the raw
    // list: 4 + 1 + 1 = 6.
    level->elements.push_back(std::make_unique<TestCell>(3, 1));
    EXPECT_NE(level->GetElementSafe(1, 2), second);
    EXPECT_EQ(level->GetElementSafe(1, 2), level->elements[1].get());
    EXPECT_EQ(level->GetElement(301), nullptr);
    EXPECT_EQ(level->EleCount(), 6);
}

TEST_F(_SObj_BaseGrid1, SquareNeighboursComeUpDownRightLeft) {
    auto level = MakeLevel<TestSquareLevel>(3, 3);
    EXPECT_EQ(Places(level->GetAroundElements(level->GetElementSafe(2, 2))), (std::vector<Place>{{1, 2}, {3, 2}, {2, 3}, {2, 1}}));
    // The corner has no cell above or to the left; the missing ones are left out and the order of
    // the others is kept.
    EXPECT_EQ(Places(level->GetAroundElements(level->GetElementSafe(1, 1))), (std::vector<Place>{{2, 1}, {1, 2}}));
    EXPECT_TRUE(level->GetAroundElements(nullptr).empty());
}

TEST_F(_SObj_BaseGrid1, RowColumeAndEdgeQueriesSkipAbsentCells) {
    auto level = MakeLevel<TestSquareLevel>(3, 3);
    level->elements.erase(level->elements.begin() + 4);  // (2,2)
    // The index may still point to the erased cell, so it has to be emptied after the list is
    // edited by hand.
    level->dictLink.clear();
    EXPECT_EQ(Places(level->GetRowElements(2)), (std::vector<Place>{{2, 1}, {2, 3}}));
    EXPECT_EQ(Places(level->GetColumeElements(2)), (std::vector<Place>{{1, 2}, {3, 2}}));
    EXPECT_EQ(Places(level->GetDownElements()), (std::vector<Place>{{3, 1}, {3, 2}, {3, 3}}));
    EXPECT_EQ(Places(level->GetRightElements()), (std::vector<Place>{{1, 3}, {2, 3}, {3, 3}}));
    // Eight of the nine places lie on the edge; the erased centre is not one of them.
    EXPECT_EQ(level->GetEdgeElements().size(), 8u);
    int row = 0, col = 0;
    // The offset is the first cell minus the second: 3 - 1 = 2 rows and 1 - 3 = -2 columns.
    TestSquareLevel::GetOffser(*level->GetElementSafe(3, 1), *level->GetElementSafe(1, 3), row, col);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, -2);
}

TEST_F(_SObj_BaseGrid1, FlipMapMirrorsAndTheHooksSeeTheNewPlaces) {
    auto none = MakeLevel<TestHexLevel>(3, 3);
    none->FlipMap(false, false);
    // A flip along neither axis does nothing at all, so the hooks of level and cells stay
    // uncalled.
    EXPECT_EQ(none->flipsDone, 0);
    EXPECT_EQ(none->elements[0]->flips, 0);

    struct Case {
        bool flipRow, flipCol;
        Place firstGoesTo;
    } cases[] = {{true, false, {3, 1}}, {false, true, {1, 3}}, {true, true, {3, 3}}};
    for (const Case& c : cases) {
        auto level = MakeLevel<TestHexLevel>(3, 3);
        TestCell* first = level->elements[0].get();
        TestCell* middle = level->GetElementSafe(2, 2);
        level->FlipMap(c.flipRow, c.flipCol);
        EXPECT_EQ(Place(first->row, first->colume), c.firstGoesTo);
        // The cell's hook noted the coordinates it saw, which proves that it ran after the move.
        EXPECT_EQ(Place(first->hookRow, first->hookColume), c.firstGoesTo);
        EXPECT_EQ(level->GetElementSafe(c.firstGoesTo.first, c.firstGoesTo.second), first);
        EXPECT_EQ(level->GetElementSafe(2, 2), middle);
        EXPECT_EQ(level->flipsDone, 1);
        // Flipping along both axes is still a single flip, with one hook call per cell.
        for (const auto& cell : level->elements) EXPECT_EQ(cell->flips, 1);
    }
}

TEST_F(_SObj_BaseGrid1, FlipAndTurnFillAbsentPlacesWithDefaultCells) {
    TestSquareLevel level;
    level.row = 2;
    level.colume = 3;
    // The only cell of a 2 x 3 board. Turning clockwise takes (r, c) to (c, 3 - r), so it lands on
    // (1, 2), and the other five places get default cells.
    level.GetElement(1, 1)->number = 5;
    level.RotateClockwise();
    EXPECT_EQ(level.EleCount(), 6);
    EXPECT_EQ(level.GetElementSafe(1, 2)->number, 5);
    EXPECT_EQ(level.GetElementSafe(3, 1)->number, 0);
}

TEST_F(_SObj_BaseGrid1, QuarterTurnsSwapTheCountsAndMoveEveryCell) {
    for (bool clockwise : {true, false}) {
        auto level = MakeLevel<TestHexLevel>(2, 3);
        std::map<TestCell*, Place> expected;
        for (const auto& cell : level->elements) {
            int r = cell->row, c = cell->colume;
            // Rewrites r and c in place. The last argument is false because the counts are not yet
            // swapped; this has to run before the turn.
            level->ClacRotateRowCol(clockwise, r, c, false);
            expected[cell.get()] = {r, c};
        }
        TestCell* first = level->GetElementSafe(1, 1);
        TestCell* last = level->GetElementSafe(2, 3);
        if (clockwise) level->RotateClockwise();
        else level->RotateAntiClockwise();
        EXPECT_EQ(level->row, 3);
        EXPECT_EQ(level->colume, 2);
        // On two rows and three columns, clockwise maps (r, c) to (c, 3 - r) and anticlockwise to
        // (4 - c, r). So (1, 1) goes to (1, 2) or (3, 1).
        EXPECT_EQ(Place(first->row, first->colume), clockwise ? Place(1, 2) : Place(3, 1));
        EXPECT_EQ(Place(last->row, last->colume), clockwise ? Place(3, 1) : Place(1, 2));
        for (const auto& [cell, place] : expected) {
            EXPECT_EQ(Place(cell->row, cell->colume), place);
            EXPECT_EQ(Place(cell->hookRow, cell->hookColume), place);
            EXPECT_EQ(cell->rotations, 1);
            EXPECT_EQ(level->GetElementSafe(place.first, place.second), cell);
        }
        EXPECT_EQ(level->rotationsDone, 1);
    }
}

TEST_F(_SObj_BaseGrid1, RotateAfterTheCountsSwappedUsesTheSwappedCounts) {
    TestSquareLevel level;
    level.row = 3;
    level.colume = 2;  // as after turning a 2 x 3 grid
    int r = 2, c = 3;
    // With true, the old row count is read from colume, here 2: (2, 3) goes to (3, 2 + 1 - 2) =
    // (3, 1).
    level.ClacRotateRowCol(true, r, c, true);
    EXPECT_EQ(Place(r, c), Place(3, 1));
    // The call above overwrote both values, so they are set again.
    r = 2, c = 3;
    level.ClacRotateRowCol(false, r, c, true);
    EXPECT_EQ(Place(r, c), Place(1, 2));
}

TEST_F(_SObj_BaseGrid1, RotateReverseIsAHalfTurn) {
    auto level = MakeLevel<TestHexLevel>(2, 3);
    TestCell* first = level->elements[0].get();
    level->RotateReverse();
    // A half turn takes (r, c) to (3 - r, 4 - c) on this board and leaves the counts as they were.
    EXPECT_EQ(Place(first->row, first->colume), Place(2, 3));
    EXPECT_EQ(level->row, 2);
}

TEST_F(_SObj_BaseGrid1, CheckListFillsTheRectangleAndDropsCellsPastTheCounts) {
    TestSquareLevel level;
    level.row = 2;
    level.colume = 2;
    level.elements.push_back(std::make_unique<TestCell>(3, 1));
    level.elements.push_back(std::make_unique<TestCell>(1, 1));
    level.elements.push_back(std::make_unique<TestCell>(1, 5));
    level.CheckList();
    // Two of the three cells are dropped and three are added. Four cells with all four places
    // found below also rules out duplicates.
    EXPECT_EQ(level.EleCount(), 4);
    EXPECT_EQ(level.GetElementSafe(1, 1), level.elements[0].get());
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) EXPECT_NE(level.GetElementSafe(r, c), nullptr);
}

TEST_F(_SObj_BaseGrid1, LevelTextRoundTripsHolesAndStates) {
    // (1,1) 5, (1,2) free, (1,3) a hole, (2,1) 4 under ice with 2 hits, (2,2) 7, (2,3) free.
    auto level = MakeLevel<TestSquareLevel>(2, 3);
    level->GetElementSafe(1, 1)->number = 5;
    level->GetElementSafe(1, 3)->number = -1;
    TestCell* ice = level->GetElementSafe(2, 1);
    ice->number = 4;
    ice->state = 1;
    ice->stateParam = 2;
    level->GetElementSafe(2, 2)->number = 7;
    const std::string text = level->Serialization();
    // The hole at 103 is left out, while free cells are written with number 0. The fields after
    // the id are number, state and stateParam.
    EXPECT_EQ(text, "101>>5|0|1@102>>0|0|1@201>>4|1|2@202>>7|0|1@203>>0|0|1");

    auto restored = MakeLevel<TestSquareLevel>(2, 3);
    // The text says nothing about 103, so the hole is set up beforehand and must survive, while
    // the 8 at (2, 3) must be overwritten with 0.
    restored->GetElementSafe(1, 3)->number = -1;
    restored->GetElementSafe(2, 3)->number = 8;
    EXPECT_TRUE(restored->Deserialization(text));
    EXPECT_EQ(Board(*restored), Board(*level));
    EXPECT_EQ(restored->Serialization(), text);
}

TEST_F(_SObj_BaseGrid1, LevelTextOfEmptyContentsIsEmptyAndLeavesOutCellsOutside) {
    auto holes = MakeLevel<TestSquareLevel>(2, 2);
    for (const auto& cell : holes->elements) cell->number = -1;
    EXPECT_EQ(holes->Serialization(), "");

    auto row = MakeLevel<TestSquareLevel>(1, 2);
    row->elements[0]->number = 5;
    row->elements.push_back(std::make_unique<TestCell>(2, 1));
    row->elements.push_back(std::make_unique<TestCell>(1, 1));
    // The cell in row 2 is outside the single row, and the second (1, 1) loses to the first, which
    // holds 5.
    EXPECT_EQ(row->Serialization(), "101>>5|0|1@102>>0|0|1");
}

TEST_F(_SObj_BaseGrid1, UnknownIdLogsAndTheOtherCellsAreRestored) {
    auto level = MakeLevel<TestSquareLevel>(9, 9);
    // Id 999 is well formed but has no cell on a 9 x 9 board. It is logged and skipped, the entry
    // after it still applies and the result is still true.
    const std::string text = "101>>9|0|1@999>>1|0|1@305>>4|1|2";
    Engine::Debug::ScopedCapture log;
    EXPECT_TRUE(level->Deserialization(text));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "解析id 999失败，请检查关卡是否对应 \n" + text));
    EXPECT_EQ(level->GetElementSafe(1, 1)->Text(), "9|0|1");
    EXPECT_EQ(level->GetElementSafe(3, 5)->Text(), "4|1|2");
}

TEST_F(_SObj_BaseGrid1, MalformedLevelTextChangesNoCell) {
    // The texts are empty, or have an empty entry in the middle, at the end or at the start, an
    // entry without its separator, or an id that is not a number. Several begin with a valid entry
    // for 101, so an unchanged board shows that the whole text is checked before a cell is
    // written.
    const char* texts[] = {"", "101>>9|0|1@@102>>3|0|1", "101>>9|0|1@102", "101>>9|0|1@x02>>3|0|1", "101>>9|0|1@", "@101>>9|0|1"};
    for (const char* text : texts) {
        auto level = MakeLevel<TestSquareLevel>(2, 2);
        level->GetElementSafe(1, 2)->number = 6;
        const auto before = Board(*level);
        Engine::Debug::ScopedCapture log;
        EXPECT_FALSE(level->Deserialization(text)) << text;
        EXPECT_EQ(Board(*level), before) << text;
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << text;
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "malformed")) << text;
    }
}
