/*
 * Pins down the arithmetic and the text format of a grid cell. Rows and columns count from 1 and
 * are packed into one id as row * 100 + column, which also heads the cell's saved entry, followed
 * by ">>" and content pieces joined with "|". Plain BaseElement objects cover the geometry and the
 * parsing, while TestCell supplies content and records what the virtual hooks saw.
 */
#include "QvSystem/Puzzle/BaseElement.h"

#include <gtest/gtest.h>

#include "QvSystem/Puzzle/GridTestTypes.h"

using QvPuzzle::BaseElement;
using QvPuzzleTest::TestCell;

TEST(BaseElement, IdsAndIndexesFollowRowTimesHundredPlusColume) {
    // For (3,7) the id is 3 * 100 + 7 = 307 and the index is (3 - 1) * 7 + (7 - 1) = 20. Column 20
    // in the last case is wider than the grid and still follows the formula, 11 * 7 + 19 = 96, so
    // the index is not clamped.
    struct Case {
        int row, col, id, index;  // index in a grid of 7 columns
    } cases[] = {{1, 1, 101, 0}, {3, 7, 307, 20}, {2, 1, 201, 7}, {12, 20, 1220, 96}};
    for (const Case& c : cases) {
        BaseElement ele(c.row, c.col);
        EXPECT_EQ(ele.id(), c.id);
        EXPECT_EQ(ele.GetIndex(7), c.index);
        EXPECT_EQ(ele.rowIndex(), c.row - 1);
        EXPECT_EQ(ele.columeIndex(), c.col - 1);
        int r = 0, col = 0;
        BaseElement::OutRowCol(c.id, r, col);
        EXPECT_EQ(r, c.row);
        EXPECT_EQ(col, c.col);
    }
    // Truncating division, as stored ids of cells above the board would need.
    int r = 0, col = 0;
    // -105 / 100 truncates to -1 and leaves -5; rounding down would give -2 and 95 instead.
    BaseElement::OutRowCol(-105, r, col);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(col, -5);
}

TEST(BaseElement, IsAroundIsSquareAdjacency) {
    const BaseElement centre(3, 3);
    // Adjacent means that the row and column distances add up to 1, so diagonals, the cell itself
    // and cells two steps away all fail.
    struct Case {
        int row, col;
        bool around;
    } cases[] = {{2, 3, true}, {4, 3, true}, {3, 2, true}, {3, 4, true},
                 {2, 2, false}, {4, 4, false}, {3, 3, false}, {3, 5, false}, {1, 3, false}};
    for (const Case& c : cases) {
        const BaseElement other(c.row, c.col);
        EXPECT_EQ(centre.IsAround(&other), c.around) << other.ToLog2();
    }
    EXPECT_FALSE(centre.IsAround(nullptr));
}

TEST(BaseElement, PositionTestsNameTheRowAxisLeftRightAndTheColumeAxisTopDown) {
    // Row 1 is the left side and column 1 the top, so (1,4) is at the left and, with four columns,
    // at the bottom. It is an edge cell through its row alone.
    const BaseElement ele(1, 4);
    EXPECT_TRUE(ele.IsLeft());
    EXPECT_FALSE(ele.IsTop());
    EXPECT_TRUE(ele.IsDown(4));
    EXPECT_TRUE(ele.IsLeftDown(4));
    EXPECT_FALSE(ele.IsLeftTop());
    EXPECT_FALSE(ele.IsRight(3));
    EXPECT_TRUE(ele.IsEdge(3, 5));
    EXPECT_FALSE(BaseElement(2, 2).IsEdge(3, 3));
    EXPECT_TRUE(BaseElement(3, 1).IsRightTop(3));
    EXPECT_TRUE(BaseElement(3, 3).IsRightDown(3, 3));
    // In C++ -3 % 2 is -1, so a test for a remainder of exactly 1 would miss negative odd rows.
    EXPECT_TRUE(BaseElement(-3, 1).IsOddNumberRow());
    EXPECT_FALSE(BaseElement(0, 1).IsOddNumberRow());
    EXPECT_TRUE(BaseElement(2, 4).IsEven());
    EXPECT_FALSE(BaseElement(2, 3).IsEven());
}

TEST(BaseElement, RotateStoresTheNewPlaceBeforeTheHookRuns) {
    TestCell cell(2, 3);
    // The hook copies the cell's own row and column, so hookRow 3 and hookColume 1 can only appear
    // if the new place was stored first.
    cell.Rotate(true, 3, 1);
    EXPECT_EQ(cell.row, 3);
    EXPECT_EQ(cell.colume, 1);
    EXPECT_EQ(cell.rotations, 1);
    EXPECT_EQ(cell.hookRow, 3);
    EXPECT_EQ(cell.hookColume, 1);
}

TEST(BaseElement, LogTexts) {
    EXPECT_EQ(BaseElement(3, 7).ToLog(), "3行7排");
    EXPECT_EQ(BaseElement(3, 7).ToLog2(), "(3,7)");
}

TEST(BaseElement, EntryIsIdThenContentAndEmptyContentWritesNothing) {
    TestCell cell(3, 5);
    cell.number = 4;
    cell.state = 1;
    cell.stateParam = 2;
    EXPECT_EQ(cell.Serialization(), "305>>4|1|2");
    // A negative number gives TestCell empty content, and then the id and the separator are
    // dropped too, so a hole leaves no trace in the text.
    cell.number = -1;
    EXPECT_EQ(cell.Serialization(), "");
    EXPECT_EQ(BaseElement(1, 1).Serialization(), "");
}

TEST(BaseElement, EntryReaderSplitsIdAndContent) {
    // The content is the piece between the first and second ">>", and it may be empty. The id must
    // be a whole int: a stray letter, a leading space, a missing number or a value too large for
    // int is refused, as is text without a separator. A refused entry leaves id 0 and empty
    // content.
    struct Case {
        const char* text;
        bool ok;
        int id;
        const char* content;
    } cases[] = {
        {"102>>0|0|1", true, 102, "0|0|1"},
        {"305>>4|1|2>>ignored", true, 305, "4|1|2"},
        {"101>>", true, 101, ""},
        {"-5>>1", true, -5, "1"},
        {"", false, 0, ""},
        {"101", false, 0, ""},
        {"1a1>>5", false, 0, ""},
        {">>5", false, 0, ""},
        {" 101>>5", false, 0, ""},
        {"99999999999>>5", false, 0, ""},
    };
    for (const Case& c : cases) {
        int id = 0;
        std::string content;
        EXPECT_EQ(BaseElement::Deserialization(c.text, id, content), c.ok) << c.text;
        EXPECT_EQ(id, c.id) << c.text;
        EXPECT_EQ(content, c.content) << c.text;
    }
}

TEST(BaseElement, ContentBuiltFromObjectsReadsBackWithAnEmptyFirstPiece) {
    // Each call writes the separator before its value, hence the empty first piece when the text
    // is split; the call without an argument adds a bare separator, hence the empty last one.
    const std::string content = BaseElement::SerializationObject(7) + BaseElement::SerializationObject(2.5f) +
                                BaseElement::SerializationObject("ice") + BaseElement::SerializationObject();
    EXPECT_EQ(content, "|7|2.5|ice|");
    EXPECT_EQ(BaseElement::Split(content, "|"), (std::vector<std::string>{"", "7", "2.5", "ice", ""}));
    // Empty text yields one empty piece, not an empty list.
    EXPECT_EQ(BaseElement::Split("", "|"), std::vector<std::string>{""});
    EXPECT_EQ(BaseElement::Split("a>>b>>", ">>"), (std::vector<std::string>{"a", "b", ""}));
}

TEST(BaseElement, ContentReaderPassesThePiecesToTheHook) {
    TestCell cell(1, 1);
    // The text overload comes from the base class; it splits the string and hands the pieces to
    // TestCell's vector overload, which parses the three numbers.
    cell.Deserialization(std::string_view("9|2|3"));
    EXPECT_EQ(cell.Text(), "9|2|3");
}
