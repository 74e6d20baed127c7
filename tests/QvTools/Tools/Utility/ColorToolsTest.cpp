/*
 * Checks parsing of HTML colour text and changes to saturation, hue and alpha. Parsing reports
 * failure through the error log and a clear colour, while the other helpers clamp what goes out of
 * range instead of failing.
 */
#include "QvTools/Tools/Utility/ColorTools.h"

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"

using namespace QvTool;

// Six digits give an opaque colour and eight carry alpha, so 80 is 128 / 255. Three digits are
// doubled, turning f0f into ff00ff.
TEST(ColorTools, GetColorReadsHtmlTextWithOrWithoutTheHash) {
    const struct {
        const char* text;
        Engine::Color expected;
    } cases[] = {
        {"FF0000", Engine::Color::red()},
        {"#00FF00", Engine::Color::green()},
        {"0000ff80", Engine::Color(0, 0, 1, 128 / 255.0f)},
        {"f0f", Engine::Color::magenta()},
    };
    Engine::Debug::ScopedCapture log;
    for (const auto& c : cases) EXPECT_EQ(ColorTools::GetColor(c.text), c.expected) << c.text;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    // The second argument sets the alpha of the result.
    EXPECT_EQ(ColorTools::GetColor("FF0000", 0.25f), Engine::Color(1, 0, 0, 0.25f));
}

TEST(ColorTools, GetColorOfBadTextLogsAndIsClear) {
    for (const char* text : {"GG0000", "#12345", "", "red"}) {
        Engine::Debug::ScopedCapture log;
        EXPECT_EQ(ColorTools::GetColor(text), Engine::Color(0, 0, 0, 0)) << text;
        // The message holds the text as it was parsed, with a hash put in front when there was
        // none: empty text is logged as a lone hash.
        const std::string withHash = std::string(text).starts_with('#') ? text : std::string("#") + text;
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Don't parse to Color with : " + withHash)) << text;
    }
}

// The functions use different scales: the Int variants count in hundredths, so 50 means 0.5,
// AddSaturation takes a fraction, and GetSaturation returns 0 to 255, so 0.5 reads 127.5. The
// changes drop the incoming alpha of 0.3, and only WithAlpha chooses it.
TEST(ColorTools, SaturationChangesWorkInHsvAndGiveAlphaOne) {
    const Engine::Color halfRed(1, 0, 0, 0.3f);
    EXPECT_EQ(ColorTools::SetSaturationInt(halfRed, 50), Engine::Color(1, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(ColorTools::GetSaturation(halfRed), 255.0f);
    EXPECT_FLOAT_EQ(ColorTools::GetSaturation(Engine::Color(1, 0.5f, 0.5f, 1)), 127.5f);
    EXPECT_EQ(ColorTools::AddSaturation(Engine::Color(1, 0.5f, 0.5f, 1), 2.0f), Engine::Color(1, 0, 0, 1)) << "clamped";
    EXPECT_EQ(ColorTools::AddSaturationInt(Engine::Color(1, 0, 0, 1), -50), Engine::Color(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(ColorTools::WithAlpha(halfRed, 0.9f), Engine::Color(1, 0, 0, 0.9f));
}

TEST(ColorTools, HueChangesClampInsteadOfWrapping) {
    const Engine::Color green = Engine::Color::green();  // hue 1/3
    // 1/3 + 1/3 = 2/3, which is blue. In the next two cases wrapping would lead back to green, so
    // red shows that the hue stopped at 0 or at 1.
    EXPECT_EQ(ColorTools::AddHue(green, 1.0f / 3.0f), Engine::Color::blue());
    EXPECT_EQ(ColorTools::AddHue(green, -1.0f), Engine::Color::red()) << "hue 0";
    EXPECT_EQ(ColorTools::AddHue(green, 5.0f), Engine::Color::red()) << "hue 1 is red again";
    // Equal bounds leave the random hue no choice but 0.5, which is cyan.
    EXPECT_EQ(ColorTools::RandomHue(Engine::Color::red(), 0.5f, 0.5f), Engine::Color::cyan());
}
