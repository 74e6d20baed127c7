/*
 * Checks how RichText::Parse splits UTF-8 text into UTF-16 units, each carrying its style and
 * whether it belongs to a tag. Tag units stay in the result, so indexes into it match positions in
 * the source text. The Marks helper flattens the units into a string that can be compared at a
 * glance.
 */
#include "Engine/UI/RichText.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

/// One letter per unit: 't' tag, 'b' bold, 'i' italic, 'B' both, '.' plain.
std::string Marks(const std::vector<StyledUnit>& units) {
    std::string marks;
    // The tag test comes first, so a tag nested inside bold text still shows as 't'.
    for (const StyledUnit& u : units)
        marks += u.tag ? 't' : u.bold && u.italic ? 'B' : u.bold ? 'b' : u.italic ? 'i' : '.';
    return marks;
}

}  // namespace

TEST(RichText, RecognisedTagsAreMarkedAndStyleWhatTheyEnclose) {
    struct Case {
        std::string text;
        std::string marks;  ///< empty: every unit plain text
    } cases[] = {
        {"<b>x</b>y", "tttbtttt."},
        {"<b><i>x</i>y</b>", "ttttttBttttbtttt"},
        {"<i>x", "ttti"},  // still open at the end: applies to the end
        {"<b<i>>x</i>", "..tttiitttt"},  // the first '<' has no '>' before the next '<'
        {"<u>x</u>", ""},  // unknown tag
        {"</b>x", ""},     // nothing open to close
        {"<color=nope>x</color>", ""},
        {"<size=0>x", ""},
        {"<size=12px>x", ""},
        {"a<b", ""},
    };
    for (const Case& c : cases) {
        // One dot per byte works because the texts in the table are ASCII, one unit to a byte.
        const std::string expected = c.marks.empty() ? std::string(c.text.size(), '.') : c.marks;
        EXPECT_EQ(Marks(RichText::Parse(c.text, true)), expected) << c.text;
    }
}

TEST(RichText, ColourAndSizeNestInnermostFirst) {
    const auto units = RichText::Parse("<color=#F00><size=5>a</size>b<color=\"blue\">c</color></color>d", true);
    // Indexes count the tag units too: 12 for the colour tag and 8 for the size tag put 'a' at 20.
    const auto& a = units[20];
    const auto& b = units[28];
    const auto& c = units[43];
    const auto& d = units[60];
    // Confirms that the four indexes hit the letters before their styles are compared.
    ASSERT_EQ(std::string(1, static_cast<char>(a.unit)) + static_cast<char>(b.unit) + static_cast<char>(c.unit) +
                  static_cast<char>(d.unit),
              "abcd");
    EXPECT_EQ(a.color, Color::red());
    EXPECT_EQ(a.size, 5);
    EXPECT_EQ(b.color, Color::red());
    // Size 0 means no size tag applies: </size> has closed by then, while the outer red still
    // holds.
    EXPECT_EQ(b.size, 0);
    EXPECT_EQ(c.color, Color::blue());
    EXPECT_FALSE(d.color.has_value());
}

TEST(RichText, WithoutRichTextTagsArePlainText) {
    EXPECT_EQ(Marks(RichText::Parse("<b>x</b>", false)), "........");
}

TEST(RichText, CountsUtf16UnitsAndReplacesBadBytes) {
    // The literal is split before "a" because a hex escape would otherwise take that letter as
    // another digit.
    const auto units = RichText::Parse("\xC3\xA9\xF0\x9F\x98\x80\xFF" "a", false);
    ASSERT_EQ(units.size(), 5u);
    EXPECT_EQ(units[0].codePoint, U'\u00E9');
    EXPECT_EQ(units[1].unit, u'\xD83D');
    EXPECT_EQ(units[1].codePoint, U'\U0001F600');
    EXPECT_EQ(units[2].unit, u'\xDE00');
    // The low surrogate carries code point 0, so the character is reported once, on its high half.
    EXPECT_EQ(units[2].codePoint, 0u);
    EXPECT_EQ(units[3].codePoint, U'\uFFFD');
    EXPECT_EQ(units[4].codePoint, U'a');
    EXPECT_EQ(RichText::ToUtf16("\xE2\x82"), std::u16string(u"\uFFFD\uFFFD"));  // truncated sequence
}
