/*
 * Pins down how long values are shortened for the log, and where the quotes and byte count go.
 */
#include "Engine/Prefs/LogText.h"

#include <gtest/gtest.h>

#include <string>

using Engine::LogText;

TEST(LogText, ShortValuesStayWholeAndLongOnesAreCutWithTheirLength) {
    const std::string limit(LogText::kMaxBytes, 'a');
    EXPECT_EQ(LogText::Cut(""), "");
    EXPECT_EQ(LogText::Cut(limit), limit);
    EXPECT_EQ(LogText::Quote(limit, '"'), '"' + limit + '"');
    EXPECT_EQ(LogText::Quote("key"), "'key'");

    const std::string huge = limit + std::string(64 << 20, 'b');
    // The count is the full length: 67109120 is 64 << 20 plus a limit of 256.
    EXPECT_EQ(LogText::Cut(huge), limit + "… (67109120 bytes)");
    EXPECT_EQ(LogText::Quote(huge), "'" + limit + "…' (67109120 bytes)");
}

TEST(LogText, ACutNeverSplitsAUtf8Character) {
    // "分" is three bytes; placed across the limit it is left out whole.
    const std::string value = std::string(LogText::kMaxBytes - 1, 'a') + "分" + "tail";
    // The cut falls one byte short of the limit, yet the count covers the whole value.
    EXPECT_EQ(LogText::Cut(value), std::string(LogText::kMaxBytes - 1, 'a') + "… (" + std::to_string(value.size()) + " bytes)");
}
