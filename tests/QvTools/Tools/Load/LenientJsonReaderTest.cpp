/*
 * Covers a JSON parser that keeps a text form of every value beside the parsed tree. It accepts
 * some input strict parsers refuse, such as raw control characters inside strings, but malformed
 * structure must give an empty result and a filled error message.
 */
#include "QvTools/Tools/Load/LenientJsonReader.h"

#include <gtest/gtest.h>

using QvTool::JsonNode;
using QvTool::LenientJsonReader;

TEST(LenientJsonReader, KeepsMemberOrderAndGivesEveryValueAText) {
    std::string error;
    const auto root = LenientJsonReader::Parse(
        " {\"z\":\"1\", \"a\" : 2.50 ,\"t\":true,\"n\":null,\"arr\":[1, {\"b\":\"c\"}],\"z\":\"last\"} ", error);
    ASSERT_TRUE(root) << error;
    ASSERT_TRUE(root->IsObject());
    std::vector<std::string> names;
    for (const auto& member : root->members) names.push_back(member.first);
    EXPECT_EQ(names, (std::vector<std::string>{"z", "a", "t", "n", "arr", "z"}));
    // The name "z" occurs twice. Both members stay in the list, and Find returns the later one.
    EXPECT_EQ(root->Find("z")->text, "last");
    EXPECT_EQ(root->Find("a")->text, "2.50");
    EXPECT_EQ(root->Find("t")->text, "true");
    EXPECT_EQ(root->Find("n")->text, "");
    // A container's text is its source text with the spacing kept, while its items are parsed as
    // well.
    EXPECT_EQ(root->Find("arr")->text, "[1, {\"b\":\"c\"}]");
    EXPECT_EQ(root->Find("arr")->items[1].Find("b")->text, "c");
    EXPECT_EQ(root->Find("missing"), nullptr);
}

TEST(LenientJsonReader, DecodesEscapesAndTakesRawControlCharacters) {
    std::string error;
    const auto root = LenientJsonReader::Parse(
        std::string("{\"v\":\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\\ud800x\x01\x0B\"}"), error);
    ASSERT_TRUE(root) << error;
    EXPECT_EQ(root->Find("v")->text, "\"\\/\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80\xEF\xBF\xBDx\x01\x0B");
}

TEST(LenientJsonReader, RefusesMalformedTextWithoutCrashing) {
    // The hundred open brackets combine deep nesting with input that ends before anything is
    // closed.
    for (const std::string& bad : std::vector<std::string>{"", "{", "{\"a\"}", "{\"a\":}", "{\"a\":\"1\",}", "[1 2]", "{\"a\":\"\\x\"}",
                                  "\"\\u12\"", "tru", "{} x", "-", "1.", std::string(100, '['), "{'a':1}"}) {
        std::string error;
        EXPECT_FALSE(LenientJsonReader::Parse(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}
