/*
 * Pins down how a texture lays out its pixels, what happens to coordinates and inputs that do not
 * fit, when its version number moves, and how an image survives encoding to PNG and loading back.
 * The tests build small textures and compare them pixel by pixel, with a log capture where a
 * refusal must also name the texture.
 */
#include "Engine/Render/Texture2D.h"

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"

using namespace Engine;

TEST(Texture2D, PixelsRunFromTheBottomAndDevicesSeeRowsFromTheTop) {
    Texture2D texture(2, 3);
    texture.SetPixel32(0, 0, {1, 0, 0, 255});  // bottom-left
    texture.SetPixel32(1, 2, {2, 0, 0, 255});  // top-right
    EXPECT_EQ(texture.GetPixels32().front().r, 1);
    EXPECT_EQ(texture.GetPixels32().back().r, 2);
    // Rows are flipped for the device but columns are not. At width 2 and height 3, pixel (1, 2)
    // lands at index 0 * 2 + 1 = 1, and pixel (0, 0) at index 2 * 2 + 0 = 4.
    EXPECT_EQ(texture.deviceRows()[1].r, 2);      // device row 0 is the top
    EXPECT_EQ(texture.deviceRows()[2 * 2].r, 1);  // device row 2 is the bottom

    std::vector<Color32> pixels = texture.GetPixels32();
    Texture2D copy(2, 3);
    copy.SetPixels32(pixels);
    EXPECT_EQ(copy.deviceRows(), texture.deviceRows());
}

TEST(Texture2D, ReadsOutsideWrapOrClampAndWritesOutsideAreIgnored) {
    Texture2D texture(2, 1);
    texture.SetPixel32(0, 0, {10, 0, 0, 255});
    texture.SetPixel32(1, 0, {20, 0, 0, 255});
    // Both wrapping and clamping would turn x = 5 into x = 1 here, so the reads of 20 below would
    // see 99 if this write were not dropped.
    texture.SetPixel32(5, 0, {99, 0, 0, 255});
    texture.wrapMode = TextureWrapMode::Clamp;
    EXPECT_EQ(texture.GetPixel32(-1, 0).r, 10);
    EXPECT_EQ(texture.GetPixel32(3, 4).r, 20);
    texture.wrapMode = TextureWrapMode::Repeat;
    // Repeat counts modulo the width for negative values too: -1 becomes 1, and 2 becomes 0.
    EXPECT_EQ(texture.GetPixel32(-1, 0).r, 20);
    EXPECT_EQ(texture.GetPixel32(2, 0).r, 10);
    EXPECT_EQ(Texture2D().GetPixel32(0, 0), Color32());
}

TEST(Texture2D, SetPixels32OfTheWrongSizeIsRefused) {
    Texture2D texture(2, 2);
    texture.name = "Board";
    Debug::ScopedCapture log;
    // Three colours cannot fill 2 * 2 = 4 pixels. The call must not copy a partial set, so pixel
    // (0, 0) keeps its default.
    texture.SetPixels32(std::vector<Color32>(3, Color32(1, 2, 3, 4)));
    EXPECT_TRUE(log.Contains(LogType::Error, "'Board'"));
    EXPECT_EQ(texture.GetPixel32(0, 0), Color32());
}

TEST(Texture2D, ApplyAndLoadsBumpTheVersion) {
    Texture2D texture(1, 1);
    const auto v0 = texture.version();
    texture.SetPixel32(0, 0, {1, 2, 3, 4});
    EXPECT_EQ(texture.version(), v0);
    texture.Apply();
    EXPECT_GT(texture.version(), v0);
}

TEST(Texture2D, PngRoundTripAndBadBytes) {
    Texture2D texture(3, 2);
    texture.SetPixel32(0, 0, {255, 0, 0, 255});
    texture.SetPixel32(2, 1, {0, 0, 255, 128});
    std::vector<std::uint8_t> png;
    ASSERT_TRUE(texture.EncodeToPNG(png));

    Texture2D loaded;
    const auto before = loaded.version();
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.width(), 3);
    EXPECT_EQ(loaded.height(), 2);
    EXPECT_EQ(loaded.GetPixel32(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(loaded.GetPixel32(2, 1), Color32(0, 0, 255, 128));
    EXPECT_GT(loaded.version(), before);

    loaded.name = "Broken";
    Debug::ScopedCapture log;
    EXPECT_FALSE(loaded.LoadImage({1, 2, 3}));
    EXPECT_TRUE(log.Contains(LogType::Error, "'Broken'"));
    // A failed load leaves the earlier image's size in place.
    EXPECT_EQ(loaded.width(), 3);
}

TEST(Texture2D, WhiteTextureIsSharedAndOpaque) {
    Texture2D* white = Texture2D::whiteTexture();
    EXPECT_EQ(white, Texture2D::whiteTexture());
    EXPECT_EQ(white->GetPixel32(0, 0), Color32(255, 255, 255, 255));
}
