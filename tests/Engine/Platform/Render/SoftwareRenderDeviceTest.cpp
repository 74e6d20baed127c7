#include "Engine/Platform/Render/SoftwareRenderDevice.h"

#include <gtest/gtest.h>

#include "Engine/Render/Texture2D.h"

using namespace Engine;

namespace {

/// A quad from (x0, y0) to (x1, y1) in device pixels, corners clockwise from the top-left, uvs over
/// the whole texture.
DrawCommand Quad(float x0, float y0, float x1, float y1, Color32 colour, const Texture2D* texture = nullptr) {
    DrawList list;
    list.AddQuad(texture, {{{x0, y0}, colour, {0, 0}}, {{x1, y0}, colour, {1, 0}}, {{x1, y1}, colour, {1, 1}}, {{x0, y1}, colour, {0, 1}}});
    return list.commands.front();
}

int CountCovered(const SoftwareRenderDevice& device, Color32 background) {
    int count = 0;
    for (const Color32& p : device.pixels()) count += p == background ? 0 : 1;
    return count;
}

const Color32 kBlack{0, 0, 0, 255};

}  // namespace

TEST(SoftwareRenderDevice, CoversPixelsWhoseCentresAreInside) {
    // Edges through pixel centres: left and top edges take them, right and bottom ones do not.
    struct Case {
        float x0, y0, x1, y1;
        int covered;
    } cases[] = {
        {0.0f, 0.0f, 4.0f, 4.0f, 16},   // pixel-aligned square
        {0.5f, 0.5f, 2.5f, 2.5f, 4},    // edges on centres: columns/rows 0 and 1 only
        {0.6f, 0.6f, 2.4f, 2.4f, 1},    // only centre (1.5, 1.5) inside
        {0.2f, 0.2f, 0.4f, 0.4f, 0},    // no centre inside
        {-3.0f, -3.0f, 2.0f, 2.0f, 4},  // clipped by the target
    };
    for (const Case& c : cases) {
        SoftwareRenderDevice device;
        device.Begin(8, 8, Color::black());
        device.Draw(Quad(c.x0, c.y0, c.x1, c.y1, {255, 255, 255, 255}));
        EXPECT_EQ(CountCovered(device, kBlack), c.covered) << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1;
    }
}

TEST(SoftwareRenderDevice, SharedEdgesAreBlendedOnce) {
    // Half-transparent white: a pixel drawn twice would come out brighter than one drawn once.
    const Color32 half{255, 255, 255, 128};
    SoftwareRenderDevice device;
    device.Begin(16, 16, Color::black());
    device.Draw(Quad(1.3f, 2.7f, 14.2f, 13.9f, half));
    // A fan of triangles around an inner point shares every spoke.
    DrawCommand fan;
    const Vector2 centre(8.0f, 8.0f);
    const Vector2 ring[] = {{3.0f, 3.0f}, {13.0f, 3.5f}, {12.5f, 12.0f}, {3.5f, 13.0f}};
    for (int i = 0; i < 4; ++i) {
        fan.vertices.push_back({centre, half, {}});
        fan.vertices.push_back({ring[i], half, {}});
        fan.vertices.push_back({ring[(i + 1) % 4], half, {}});
    }
    SoftwareRenderDevice fanDevice;
    fanDevice.Begin(16, 16, Color::black());
    fanDevice.Draw(fan);
    for (const SoftwareRenderDevice* d : {&device, &fanDevice})
        for (const Color32& p : d->pixels()) EXPECT_TRUE(p == kBlack || p == Color32(128, 128, 128, 255)) << int(p.r);
}

TEST(SoftwareRenderDevice, BlendsStraightAlphaOver) {
    SoftwareRenderDevice device;
    device.Begin(2, 1, Color(0.0f, 0.0f, 1.0f, 1.0f));
    device.Draw(Quad(0, 0, 1, 1, {255, 0, 0, 64}));
    device.Draw(Quad(1, 0, 2, 1, {255, 0, 0, 0}));
    EXPECT_EQ(device.PixelAt(0, 0), Color32(64, 0, 191, 255));
    EXPECT_EQ(device.PixelAt(1, 0), Color32(0, 0, 255, 255));

    // Over a transparent target the alpha accumulates: 0.5 over 0.5 gives 0.75.
    device.Begin(1, 1, Color::clear());
    device.Draw(Quad(0, 0, 1, 1, {255, 255, 255, 128}));
    device.Draw(Quad(0, 0, 1, 1, {255, 255, 255, 128}));
    EXPECT_EQ(device.PixelAt(0, 0).a, 192);
}

TEST(SoftwareRenderDevice, ClipRectLimitsTouchedPixels) {
    SoftwareRenderDevice device;
    device.Begin(8, 8, Color::black());
    DrawCommand quad = Quad(0, 0, 8, 8, {255, 255, 255, 255});
    quad.clipped = true;
    quad.clip = {2, 3, 4, 2};
    device.Draw(quad);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(device.PixelAt(x, y).r == 255, quad.clip.Contains(x, y)) << x << "," << y;
}

TEST(SoftwareRenderDevice, SamplesByTheTexturesFilterMode) {
    // A 2x1 texture, black then white; drawn 4 pixels wide.
    Texture2D texture(2, 1);
    texture.SetPixel32(0, 0, {0, 0, 0, 255});
    texture.SetPixel32(1, 0, {255, 255, 255, 255});
    const Color32 white{255, 255, 255, 255};

    texture.filterMode = FilterMode::Point;
    SoftwareRenderDevice device;
    device.Begin(4, 1, Color::clear());
    device.Draw(Quad(0, 0, 4, 1, white, &texture));
    const int point[] = {0, 0, 255, 255};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(device.PixelAt(x, 0).r, point[x]) << x;

    // Bilinear, clamped: texel centres sit at pixel 1 and 3 of the quad; pixel centres 0.5..3.5 map
    // to texel coordinates -0.25, 0.25, 0.75, 1.25 (minus the half-texel offset).
    texture.filterMode = FilterMode::Bilinear;
    device.Begin(4, 1, Color::clear());
    device.Draw(Quad(0, 0, 4, 1, white, &texture));
    const int bilinear[] = {0, 64, 191, 255};
    for (int x = 0; x < 4; ++x) EXPECT_NEAR(device.PixelAt(x, 0).r, bilinear[x], 1) << x;

    // The texture's rows run bottom-up, uvs top-down: v = 0 reads the top row.
    Texture2D tall(1, 2);
    tall.filterMode = FilterMode::Point;
    tall.SetPixel32(0, 1, {255, 0, 0, 255});
    tall.SetPixel32(0, 0, {0, 255, 0, 255});
    device.Begin(1, 2, Color::clear());
    device.Draw(Quad(0, 0, 1, 2, white, &tall));
    EXPECT_EQ(device.PixelAt(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(device.PixelAt(0, 1), Color32(0, 255, 0, 255));
}

TEST(SoftwareRenderDevice, InterpolatesVertexColoursAndTintsTextures) {
    SoftwareRenderDevice device;
    device.Begin(4, 1, Color::black());
    DrawCommand gradient;
    const Color32 black{0, 0, 0, 255}, white{255, 255, 255, 255};
    gradient.vertices = {{{0, 0}, black, {}}, {{4, 0}, white, {}}, {{4, 1}, white, {}}, {{0, 1}, black, {}}};
    gradient.indices = {0, 1, 2, 2, 3, 0};
    device.Draw(gradient);
    const int expected[] = {32, 96, 159, 223};
    for (int x = 0; x < 4; ++x) EXPECT_NEAR(device.PixelAt(x, 0).r, expected[x], 1) << x;

    Texture2D grey(1, 1);
    grey.SetPixel32(0, 0, {128, 128, 128, 255});
    device.Begin(1, 1, Color::black());
    device.Draw(Quad(0, 0, 1, 1, {255, 0, 255, 255}, &grey));
    EXPECT_EQ(device.PixelAt(0, 0), Color32(128, 0, 128, 255));
}

TEST(SoftwareRenderDevice, SkipsBadIndicesAndKeepsNoPixelsBeforeBegin) {
    SoftwareRenderDevice device;
    std::vector<Color32> pixels;
    int w = 0, h = 0;
    EXPECT_FALSE(device.ReadPixels(pixels, w, h));

    device.Begin(4, 4, Color::black());
    DrawCommand broken = Quad(0, 0, 4, 4, {255, 255, 255, 255});
    broken.indices = {0, 1, 9, 2, 3, 0};
    device.Draw(broken);
    device.End();
    ASSERT_TRUE(device.ReadPixels(pixels, w, h));
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 4);
    // Only the second triangle (bottom-left half) is drawn.
    EXPECT_EQ(device.PixelAt(0, 3).r, 255);
    EXPECT_EQ(device.PixelAt(3, 0).r, 0);
}

TEST(SoftwareRenderDevice, SubmittedFramesMatchDrawingCommandByCommand) {
    // Overlapping, half-transparent, textured and clipped commands across the row bands of a frame:
    // the banded Submit must give every pixel the same blends in the same order.
    Texture2D texture(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) texture.SetPixel(x, y, Color(x / 7.0f, y / 7.0f, 0.5f, (x + y) / 14.0f));
    texture.Apply();
    texture.filterMode = FilterMode::Bilinear;
    DrawList list;
    list.width = 160;
    list.height = 300;
    list.clearColor = Color(0.1f, 0.2f, 0.3f, 1.0f);
    for (int i = 0; i < 40; ++i) {
        const float x = static_cast<float>((i * 37) % 120), y = static_cast<float>((i * 53) % 260);
        DrawCommand quad = Quad(x + 0.3f, y + 0.7f, x + 41.6f, y + 47.2f,
                                Color32(static_cast<std::uint8_t>(i * 6), 200, static_cast<std::uint8_t>(255 - i * 6), 150),
                                i % 2 ? &texture : nullptr);
        if (i % 5 == 0) {
            quad.clipped = true;
            quad.clip = {static_cast<int>(x) + 5, static_cast<int>(y) + 3, 20, 30};
        }
        list.Add(std::move(quad));
    }
    // One device for every frame, as a window keeps it: its threads serve frames of other sizes
    // and clear colours, one too short to split among them included.
    SoftwareRenderDevice banded;
    const struct {
        int height;
        Color clear;
    } frames[] = {{300, Color(0.1f, 0.2f, 0.3f, 1.0f)}, {40, Color(0.9f, 0.0f, 0.4f, 0.5f)}, {300, Color::clear()}};
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.height);
        list.height = frame.height;
        list.clearColor = frame.clear;
        banded.Submit(list);
        SoftwareRenderDevice single;
        single.Begin(list.width, list.height, list.clearColor);
        for (const DrawCommand& command : list.commands) single.Draw(command);
        single.End();
        EXPECT_TRUE(banded.pixels() == single.pixels());
    }
}
