/*
 * Covers colour text parsing and formatting, tolerant equality, interpolation and HSV conversion.
 * Parsed colours are compared as bytes, while the HSV checks use float tolerances. Several checks
 * rely on the tolerance of colour equality, which has a test of its own.
 */
#include "Engine/Core/Color.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Engine {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Color.
void PrintTo(const Color& c, std::ostream* os) { *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }

namespace {

struct ParseCase {
    const char* text;
    Color32 expected;
};

TEST(Color, ParsesHtmlColourText) {
    const ParseCase cases[] = {
        {"#FF0000", {255, 0, 0, 255}},   {"#ff8000", {255, 128, 0, 255}},  {"#00FF0080", {0, 255, 0, 128}},
        {"#f00", {255, 0, 0, 255}},      {"#0F08", {0, 255, 0, 136}},      {"red", {255, 0, 0, 255}},
        {"Gray", {128, 128, 128, 255}},  {"lightblue", {173, 216, 230, 255}}, {"MAGENTA", {255, 0, 255, 255}},
    };
    for (const ParseCase& c : cases) {
        Color parsed;
        EXPECT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed)) << c.text;
        // Short forms double each digit: the last 8 of "#0F08" becomes hex 88, which is 136.
        EXPECT_EQ(Color32(parsed), c.expected) << c.text;
    }
}

TEST(Color, RejectsMalformedTextAndLeavesTheColourAlone) {
    for (const char* text : {"FF0000", "#FF000", "#GG0000", "#FF00000", "", "#", "rouge", " red"}) {
        // Starting from a known colour shows that a refused text does not write to the output.
        Color untouched = Color::cyan();
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, untouched)) << '"' << text << '"';
        EXPECT_EQ(untouched, Color::cyan()) << text;
    }
}

TEST(Color, FormatsUpperCaseHexWithoutHash) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1.0f, 0.5f, 0.0f)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color::clear()), "00000000");
    // Channels are clamped and then rounded: 2 becomes FF, -1 becomes 00, and 0.25 * 255 = 63.75
    // rounds to 64, which is hex 40.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2.0f, -1.0f, 0.25f, 1.0f)), "FF0040FF");

    Color original(Color32(18, 52, 86, 120));
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(original), parsed));
    EXPECT_EQ(parsed, original);
}

TEST(Color, EqualityToleratesFloatNoiseButNotAByteStep) {
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1.0f), Color(0.5f + 1e-6f, 0.5f, 0.5f, 1.0f));
    // One byte step is about 0.0039, far above the 0.000001 accepted as noise.
    EXPECT_FALSE(Color(0.5f, 0.5f, 0.5f, 1.0f) == Color(0.5f + 1.0f / 255.0f, 0.5f, 0.5f, 1.0f));
    // The factor 2 is clamped to 1, so the result stops at the end colour.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color::gray());
}

TEST(Color, ConvertsToAndFromHsv) {
    struct HsvCase {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn, and grey, which has none, gives 0. For (0.2, 0.4, 0.1) the
    // spread is 0.3, so saturation is 0.3 / 0.4 = 0.75 and hue is (2 + (0.1 - 0.2) / 0.3) / 6 =
    // 0.2778.
    const HsvCase cases[] = {
        {Color::red(), 0.0f, 1.0f, 1.0f},
        {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
        {Color::magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
        {Color::gray(), 0.0f, 0.0f, 0.5f},
        {Color(0.2f, 0.4f, 0.1f), 0.2777778f, 0.75f, 0.4f},
    };
    for (const HsvCase& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb);
    }
    // Hue wraps around, so one and a third turns equal a third.
    EXPECT_EQ(Color::HSVToRGB(1.0f + 1.0f / 3.0f, 1.0f, 1.0f), Color::green());
    EXPECT_EQ(Color::HSVToRGB(0.0f, 0.0f, 2.0f), Color(2.0f, 2.0f, 2.0f));
    // A value above 1 is kept by default; passing false limits it to 1.
    EXPECT_EQ(Color::HSVToRGB(0.0f, 0.0f, 2.0f, false), Color::white());
}

}  // namespace
}  // namespace Engine
