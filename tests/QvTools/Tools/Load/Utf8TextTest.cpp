#include "QvTools/Tools/Load/Utf8Text.h"

#include <gtest/gtest.h>

TEST(Utf8Text, EachIllFormedSubsequenceBecomesOneReplacement) {
    using namespace std::string_literals;
    const std::string r = "\xEF\xBF\xBD";
    const struct {
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"plain 中文 😀 \0 end"s, "plain 中文 😀 \0 end"s},
        {"\xE4\xB8", r},                           // a character cut short
        {"a\xE4\xB8-b", "a" + r + "-b"},           // cut short in the middle
        {"\x80\xBF", r + r},                       // stray continuation bytes
        {"\xC0\x80", r + r},                       // overlong NUL
        {"\xE0\x80\x80", r + r + r},               // overlong three-byte form
        {"\xED\xA0\x80", r + r + r},               // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},       // past U+10FFFF
        {"\xF0\x9F\x98", r},                       // four-byte form cut short
        {"\xFF\xFEx", r + r + "x"},
    };
    for (const auto& c : cases) EXPECT_EQ(QvTool::Utf8Text::Repaired(c.bytes), c.expected);
}
