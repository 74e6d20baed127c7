/*
 * Encodes a small image to PNG and decodes it again, first in memory and then through a file, and
 * expects identical pixels. The failure test then passes bad bytes, sizes and paths, and checks
 * that stale results are cleared.
 */
#include "Engine/Platform/Image/ImageCodec.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

using namespace Engine;

TEST(ImageCodec, PngRoundTripKeepsEveryPixel) {
    const int w = 5, h = 3;
    std::vector<Color32> pixels;
    // Pixel 0 comes out as {0, 255, 0, 0}: its green must survive although it is fully
    // transparent, so a codec that multiplied colour by alpha would fail. The largest product is
    // 14 * 17 = 238, so no cast wraps.
    for (int i = 0; i < w * h; ++i)
        pixels.push_back({static_cast<std::uint8_t>(i * 17), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 3),
                          static_cast<std::uint8_t>(i % 2 ? 255 : i * 10)});
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ImageCodec::EncodePng(w, h, pixels, bytes));
    // Guards the index below; a PNG opens with an eight-byte signature whose second byte is 'P'.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');

    int rw = 0, rh = 0;
    std::vector<Color32> decoded;
    ASSERT_TRUE(ImageCodec::DecodePng(bytes, rw, rh, decoded));
    EXPECT_EQ(rw, w);
    EXPECT_EQ(rh, h);
    EXPECT_EQ(decoded, pixels);

    const std::string path = (std::filesystem::temp_directory_path() / ("rulo-codec-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(ImageCodec::WritePng(path, w, h, pixels));
    ASSERT_TRUE(ImageCodec::ReadPng(path, rw, rh, decoded));
    EXPECT_EQ(decoded, pixels);
    std::filesystem::remove(path);
}

TEST(ImageCodec, FailuresLeaveOutputsEmpty) {
    // Starts from non-empty values, so the checks prove that the failed call cleared them.
    int w = 7, h = 7;
    std::vector<Color32> pixels(3);
    std::string error;
    EXPECT_FALSE(ImageCodec::DecodePng({'n', 'o', 't', ' ', 'p', 'n', 'g'}, w, h, pixels, &error));
    EXPECT_EQ(w, 0);
    EXPECT_TRUE(pixels.empty());
    EXPECT_FALSE(error.empty());

    std::vector<std::uint8_t> bytes{1, 2, 3};
    // Three pixels cannot fill a 2x2 image.
    EXPECT_FALSE(ImageCodec::EncodePng(2, 2, std::vector<Color32>(3), bytes, &error));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(ImageCodec::EncodePng(0, 0, {}, bytes));
    EXPECT_FALSE(ImageCodec::WritePng("/nonexistent-folder/x.png", 1, 1, std::vector<Color32>(1), &error));
    EXPECT_FALSE(ImageCodec::ReadPng("/nonexistent-folder/x.png", w, h, pixels));
}
