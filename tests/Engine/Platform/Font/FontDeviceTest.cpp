/*
 * Compares glyph metrics with rendered bitmaps for a TrueType face, and checks the fallback
 * monospace face against fixed sizes. Text layout relies on the two agreeing: Metrics says where a
 * glyph goes and Render supplies its pixels. The TrueType test needs an installed font and is
 * skipped without it, while the monospace face takes no file.
 */
#include "Engine/Platform/Font/FontDevice.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Platform/Font/MonospaceFontFace.h"

using Engine::FontDevice;

namespace {

const char* const dejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

TEST(FontDevice, TrueTypeBitmapsSitWhereTheirMetricsSay) {
    if (!std::filesystem::exists(dejaVu)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    for (bool bold : {false, true}) {
        auto face = FontDevice::Open(dejaVu, bold, false);
        ASSERT_TRUE(face);
        EXPECT_FALSE(face->isFallback());
        for (int size : {12, 32})
            for (char32_t c : {U'A', U'g', U'j'}) {
                const Engine::GlyphMetrics m = face->Metrics(c, size);
                const Engine::GlyphBitmap b = face->Render(c, size);
                // Both calls must describe the same box with y growing upwards: left is minX, top
                // is maxY, and width and height are the differences of the extremes. Otherwise a
                // glyph would be drawn shifted or cut off.
                EXPECT_EQ(b.left, m.minX) << static_cast<char>(c) << size;
                EXPECT_EQ(b.top, m.maxY) << static_cast<char>(c) << size;
                EXPECT_EQ(b.width, m.maxX - m.minX) << static_cast<char>(c) << size;
                EXPECT_EQ(b.height, m.maxY - m.minY) << static_cast<char>(c) << size;
            }
        // A space has no pixels, so its bitmap is empty.
        EXPECT_EQ(face->Render(U' ', 12).width, 0);
    }
    // The bold file is another face, not the regular one at another size.
    EXPECT_NE(FontDevice::Open(dejaVu, true, false)->Metrics(U'A', 32).advance,
              FontDevice::Open(dejaVu, false, false)->Metrics(U'A', 32).advance);
}

TEST(FontDevice, MissingFileOpensNothing) {
    EXPECT_FALSE(FontDevice::Open("/nonexistent/Nope.ttf", false, false));
    EXPECT_FALSE(FontDevice::Open("", true, true));
}

TEST(FontDevice, MonospaceBoxesShareOneAdvance) {
    struct Case {
        // In the first two rows the advance is 0.6 of the size, the ascent 0.8 and the box height
        // 0.7. At size 1 each is still one pixel, so no glyph shrinks to nothing.
        int size, advance, ascent, boxHeight;
    } cases[] = {{10, 6, 8, 7}, {20, 12, 16, 14}, {1, 1, 1, 1}};
    auto face = FontDevice::Monospace();
    EXPECT_TRUE(face->isFallback());
    for (const Case& c : cases) {
        EXPECT_EQ(face->Metrics(U'W', c.size).advance, c.advance) << c.size;
        // A character beyond 16 bits advances exactly as far as a plain letter.
        EXPECT_EQ(face->Metrics(U'\U0001F600', c.size).advance, c.advance) << c.size;
        EXPECT_EQ(face->LineMetrics(c.size).ascent, c.ascent) << c.size;
        EXPECT_EQ(face->LineMetrics(c.size).lineHeight, c.size) << c.size;
        EXPECT_EQ(face->Render(U'x', c.size).height, c.boxHeight) << c.size;
    }
    const Engine::GlyphBitmap box = face->Render(U'x', 10);
    EXPECT_EQ(box.coverage.front(), 255);
    // Coverage is stored row by row, so index width + 1 is the second pixel of the second row,
    // just inside the outline.
    EXPECT_EQ(box.coverage[static_cast<std::size_t>(box.width) + 1], 0);  // hollow inside
    EXPECT_EQ(face->Render(U' ', 10).width, 0);
    EXPECT_EQ(face->Metrics(U' ', 10).advance, 6);
}
