/*
 * Checks the exact text that SaveTextWriter builds from an ordered dictionary: separators, quoting
 * and escapes.
 */
#include "QvTools/LocalData/SaveTextWriter.h"

#include <gtest/gtest.h>

#include <initializer_list>

using QvTool::OrderedMap;
using QvTool::SaveTextWriter;

namespace {

// Keeps the given order, which the output must follow; a repeated key would keep its place and
// take the later value.
OrderedMap<std::string, std::string> Dict(std::initializer_list<std::pair<std::string, std::string>> entries) {
    OrderedMap<std::string, std::string> dict;
    for (const auto& [k, v] : entries) dict.insert_or_assign(k, v);
    return dict;
}

}  // namespace

TEST(SaveTextWriter, JoinsEntriesWithCommaSpaceAndQuotesEveryValue) {
    EXPECT_EQ(SaveTextWriter::ConvertDictToJson(Dict({{"LevelScore", "0"}, {"TotalScore", "15"}, {"HighestScore", "120"}})),
              R"({"LevelScore":"0", "TotalScore":"15", "HighestScore":"120"})");
    EXPECT_EQ(SaveTextWriter::ConvertDictToJson(Dict({{"LevelScore", "0"}})), R"({"LevelScore":"0"})");
    EXPECT_EQ(SaveTextWriter::ConvertDictToJson(Dict({})), "{}");
}

TEST(SaveTextWriter, EscapesExactlySevenCharactersInKeysAndValues) {
    // The explicit length of 6 keeps the leading zero byte, which would otherwise end the string.
    // These control characters, the slash and the UTF-8 bytes must pass unchanged.
    const std::string raw = std::string("\x00\x01\x0B\x1F\x7F/", 6) + "\xE4\xB8\xAD";
    const auto dict = Dict({{"k\"\\", std::string("\"\\\b\t\n\f\r") + raw}});
    EXPECT_EQ(SaveTextWriter::ConvertDictToJson(dict), "{\"k\\\"\\\\\":\"\\\"\\\\\\b\\t\\n\\f\\r" + raw + "\"}");
}
