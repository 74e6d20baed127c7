// The screenshots of the cursor demo (tests/Cursor/cursor.script at 640x360). CTest runs rulo with
// the script (rulo.CursorDemoScript) and then these checks with RULO_CURSOR_SHOTS naming the folder
// the screenshots went to; without it there is nothing to check and the tests skip.
//
// The buttons are 140 x 100 grey blocks centred at x 120, 320 and 520 (y 180, origin top-left); a
// clicked one shows a green mark 20 pixels inside its edges; the cursor is a dot of 24 pixels,
// white, red while pressed.

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Color.h"
#include "Engine/Platform/Image/ImageCodec.h"

namespace {

constexpr Engine::Color32 kBack{32, 32, 32, 255};
constexpr Engine::Color32 kButton{128, 128, 128, 255};
constexpr Engine::Color32 kMark{48, 208, 64, 255};
constexpr Engine::Color32 kCursor{255, 255, 255, 255};
constexpr Engine::Color32 kPressed{255, 64, 64, 255};

struct Expect {
    int x, y;
    Engine::Color32 colour;
    const char* what;
};

void CheckShot(const std::string& name, const std::vector<Expect>& expects) {
    const char* dir = std::getenv("RULO_CURSOR_SHOTS");
    if (!dir) GTEST_SKIP() << "RULO_CURSOR_SHOTS is not set";
    int width = 0, height = 0;
    std::vector<Engine::Color32> pixels;
    ASSERT_TRUE(Engine::ImageCodec::ReadPng(std::string(dir) + "/" + name, width, height, pixels)) << name;
    ASSERT_EQ(width, 640);
    ASSERT_EQ(height, 360);
    for (const Expect& e : expects) {
        const Engine::Color32 c = pixels[static_cast<std::size_t>(e.y * width + e.x)];
        EXPECT_TRUE(c.r == e.colour.r && c.g == e.colour.g && c.b == e.colour.b)
            << name << ": " << e.what << " at (" << e.x << ", " << e.y << ") is " << int(c.r) << "," << int(c.g) << ","
            << int(c.b);
    }
}

}  // namespace

TEST(CursorDemo, TheCursorStartsWhereTheMousePutIt) {
    CheckShot("cursor-start.png", {{320, 180, kCursor, "the cursor on Middle"},
                                   {120, 180, kButton, "Left, bare"},
                                   {20, 20, kBack, "the background"}});
}

TEST(CursorDemo, TheStickTakesItToLeftAndThePressShowsThePressedDot) {
    CheckShot("cursor-pressed.png", {{120, 180, kPressed, "the pressed cursor on Left"},
                                     {320, 180, kButton, "Middle, no cursor left behind"},
                                     {80, 160, kButton, "Left, not clicked yet"}});
}

TEST(CursorDemo, TheReleaseClicksLeftOnly) {
    CheckShot("cursor-left.png", {{120, 180, kCursor, "the cursor on Left"},
                                  {80, 160, kMark, "Left's mark"},
                                  {280, 160, kButton, "Middle, not clicked"},
                                  {480, 160, kButton, "Right, not clicked"}});
}

TEST(CursorDemo, PassingMiddleClicksNothingAndRightIsClicked) {
    CheckShot("cursor-right.png", {{520, 180, kCursor, "the cursor on Right"},
                                   {480, 160, kMark, "Right's mark"},
                                   {80, 160, kMark, "Left's mark"},
                                   {280, 160, kButton, "Middle, passed over"},
                                   {120, 180, kMark, "no cursor on Left"}});
}
