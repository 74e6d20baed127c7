/*
 * Checks number parsing and formatting with fixed separators. Bad text yields an empty optional
 * rather than an error, and float text must read back to the same value.
 */
#include "QvTools/Tools/Utility/InvariantNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using QvTool::InvariantNumber;

// Whole numbers are strict: a value one past the 32-bit range, a decimal point, a group comma or a
// second sign gives nothing instead of a partial result.
TEST(InvariantNumber, IntegersTakeSpaceAndOneSignOnly) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"12", 12},           {" 12 ", 12},         {"\t+5\n", 5},  {"-2147483648", -2147483648},
        {"2147483647", 2147483647}, {"2147483648", {}}, {"1.5", {}}, {"1,000", {}},
        {"abc", {}},          {"", {}},             {"+", {}},      {"+-1", {}},
        {"--1", {}},          {"1 2", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(InvariantNumber::ParseInt32(text), expected) << text;
    EXPECT_EQ(InvariantNumber::ParseInt64("638397072000000000"), 638397072000000000);
}

// Commas are dropped wherever they stand, so "2,5" reads as 25 and not as 2.5. At least one digit
// is needed, and an exponent mark must be followed by its number.
TEST(InvariantNumber, FloatsTakeGroupSeparatorsPointAndExponent) {
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"2.5", 2.5f}, {" -1,234.5 ", -1234.5f}, {"1e3", 1000.0f}, {".5", 0.5f}, {"5.", 5.0f},
        {"+1E-2", 0.01f}, {"2,5", 25.0f}, {"1e", {}}, {"1.2.3", {}}, {"abc", {}}, {"", {}}, {".", {}},
        {"1e-99", 0.0f},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(InvariantNumber::ParseFloat(text), expected) << text;
    // Too large a float is infinity rather than an empty result, just as the tiny 1e-99 above
    // becomes 0.
    EXPECT_TRUE(std::isinf(*InvariantNumber::ParseFloat("1e99")));
}

TEST(InvariantNumber, FloatTextIsShortestAndReadsBack) {
    for (float value : {2.5f, -0.001f, 0.1f, 1e20f, 123456.78f}) {
        const std::string text = InvariantNumber::FormatFloat(value);
        EXPECT_EQ(InvariantNumber::ParseFloat(text), value) << text;
    }
    EXPECT_EQ(InvariantNumber::FormatFloat(2.5f), "2.5");
    EXPECT_EQ(InvariantNumber::FormatFloat(1e20f), "1E+20");
}
