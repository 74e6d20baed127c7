#include "Engine/UI/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Render/Texture2D.h"

using Engine::GlyphBitmap;
using Engine::RectInt;

namespace {

/// A w x h glyph whose every pixel is `value` except the top-left one, which is 255.
GlyphBitmap Solid(int w, int h, std::uint8_t value) {
    GlyphBitmap g;
    g.width = w;
    g.height = h;
    g.coverage.assign(static_cast<std::size_t>(w) * h, value);
    g.coverage[0] = 255;
    return g;
}

bool Overlap(const RectInt& a, const RectInt& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

/// The atlas pixel at (x, y) of a glyph's rect, y from the top.
Engine::Color32 Pixel(const Engine::GlyphAtlas& atlas, int index, int x, int y) {
    const RectInt r = atlas.PixelRect(index);
    return atlas.texture()->GetPixel32(r.x + x, atlas.texture()->height() - 1 - (r.y + y));
}

/// Every glyph in its own place, still holding its own coverage.
void ExpectIntact(const Engine::GlyphAtlas& atlas) {
    for (int i = 0; i < atlas.glyphCount(); ++i) {
        for (int j = 0; j < i; ++j) ASSERT_FALSE(Overlap(atlas.PixelRect(i), atlas.PixelRect(j))) << i << " and " << j;
        EXPECT_EQ(Pixel(atlas, i, 0, 0), Engine::Color32(255, 255, 255, 255)) << i;
        EXPECT_EQ(Pixel(atlas, i, 1, 1).a, static_cast<std::uint8_t>(i + 1)) << i;
    }
}

}  // namespace

TEST(GlyphAtlas, GlyphsGetSeparatePlacesWhiteWithCoverageInAlpha) {
    Engine::GlyphAtlas atlas;
    EXPECT_EQ(atlas.Add(Solid(10, 12, 1)), 0);
    EXPECT_EQ(atlas.Add(Solid(3, 4, 2)), 1);
    EXPECT_EQ(atlas.Add(Solid(20, 5, 3)), 2);
    ExpectIntact(atlas);

    const RectInt r = atlas.PixelRect(0);
    const float size = static_cast<float>(Engine::GlyphAtlas::initialSize);
    const Engine::Vector4 uv = atlas.UvRect(0);
    EXPECT_FLOAT_EQ(uv.x, r.x / size);
    EXPECT_FLOAT_EQ(uv.w, 1.0f - r.y / size);  // the top edge, v up
    EXPECT_FLOAT_EQ(uv.z - uv.x, 10 / size);
    EXPECT_FLOAT_EQ(uv.w - uv.y, 12 / size);
}

TEST(GlyphAtlas, GrowsAndPacksEveryGlyphAgainWhenFull) {
    Engine::GlyphAtlas atlas;
    // 36 glyphs of 40x40 (41 with the gap) fill 256x256; the rest make it grow.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(atlas.Add(Solid(40, 40, static_cast<std::uint8_t>(i + 1))), i);
    EXPECT_GE(atlas.generation(), 1u);
    EXPECT_GT(atlas.texture()->width() * atlas.texture()->height(), 256 * 256);
    ExpectIntact(atlas);
}

TEST(GlyphAtlas, GlyphsWithoutInkOrTooLargeGetNoPlace) {
    Engine::GlyphAtlas atlas;
    EXPECT_EQ(atlas.Add(GlyphBitmap{}), -1);
    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(atlas.Add(Solid(Engine::GlyphAtlas::maxSize + 1, 2, 1)), -1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "does not fit"));
    EXPECT_EQ(atlas.Add(Solid(4, 4, 1)), 0);
}
