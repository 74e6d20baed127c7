/*
 * Parses argument lists and checks the resulting values, the defaults and the refusals. Parse
 * gives back a result that tests false when an argument is bad and puts the reason into error, so
 * each test checks the result before reading fields from it.
 */
#include <gtest/gtest.h>

#include "Engine/Platform/LaunchSettings.h"

using Engine::LaunchSettings;

TEST(LaunchSettings, ReadsEveryOption) {
    std::string error;
    // The two options without a value are each followed by another option, so a parser that took
    // the next word as their value would fail here.
    auto settings = LaunchSettings::Parse(
        {"--headless", "--frames", "120", "--dt", "0.25", "--seed", "42", "--data-dir", "/tmp/d", "--assets", "/tmp/a",
         "--check-assets", "--size", "640x360", "--script", "run.txt", "--screenshot", "shots/end.png"},
        error);
    ASSERT_TRUE(settings) << error;
    EXPECT_TRUE(settings->headless);
    EXPECT_EQ(settings->frames, 120);
    EXPECT_DOUBLE_EQ(settings->dt, 0.25);
    EXPECT_EQ(settings->seed, 42u);
    EXPECT_EQ(settings->dataDir, "/tmp/d");
    EXPECT_EQ(settings->assetsDir, "/tmp/a");
    EXPECT_TRUE(settings->checkAssets);
    EXPECT_EQ(settings->width, 640);
    EXPECT_EQ(settings->height, 360);
    EXPECT_EQ(settings->script, "run.txt");
    EXPECT_EQ(settings->screenshot, "shots/end.png");
}

TEST(LaunchSettings, DefaultsWithoutArguments) {
    std::string error;
    auto settings = LaunchSettings::Parse({}, error);
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->headless);
    // -1 stands for no frame count. It cannot be mistaken for a given one, because "--frames -1"
    // is refused.
    EXPECT_EQ(settings->frames, -1);
    EXPECT_DOUBLE_EQ(settings->dt, 1.0 / 60.0);
    EXPECT_FALSE(settings->seed);
    EXPECT_EQ(settings->assetsDir, "");
    EXPECT_FALSE(settings->checkAssets);
    EXPECT_EQ(settings->width, 1280);
    EXPECT_EQ(settings->height, 720);
    EXPECT_EQ(settings->script, "");
    EXPECT_EQ(settings->screenshot, "");
}

TEST(LaunchSettings, RejectsBadArgumentsWithAReason) {
    // Several entries need more than a plain number conversion: "12x" has trailing text, "nan"
    // makes every ordinary range comparison false, and "0x10" is a size with zero width rather
    // than a hexadecimal number. 0.34 lies just above the longest step allowed.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "-1"}, {"--frames", "12x"}, {"--dt", "0"}, {"--dt", "nan"},
        {"--dt", "2"}, {"--dt", "0.5"}, {"--dt", "0.34"}, {"--seed", "-3"}, {"--data-dir", ""}, {"--assets"}, {"--assets", ""}, {"--fullscreen"},
        {"--size"}, {"--size", "640"}, {"--size", "0x10"}, {"--size", "10x-1"}, {"--size", "640x360x2"},
        {"--size", "20000x10"}, {"--size", " 64x64"}, {"--script"}, {"--script", ""}, {"--screenshot", ""},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(LaunchSettings::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

TEST(LaunchSettings, DtGoesUpToTheLongestFrameTheLoopAccountsFor) {
    std::string error;
    auto longest = LaunchSettings::Parse({"--dt", "0.333"}, error);
    ASSERT_TRUE(longest) << error;
    // The upper bound itself is accepted.
    EXPECT_DOUBLE_EQ(longest->dt, 0.333);

    EXPECT_FALSE(LaunchSettings::Parse({"--dt", "0.5"}, error));
    // The message quotes the argument as it was typed, so the user can find it in a long command
    // line.
    EXPECT_EQ(error, "--dt needs seconds above 0 and at most 0.333 (the longest frame the engine accounts for), not '0.5'");
}
