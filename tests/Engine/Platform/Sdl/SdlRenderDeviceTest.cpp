/*
 * Checks the SDL device against the software one, its texture cache and its handling of an empty
 * clip. The fixture builds surface, renderer and device in that order and takes them down in
 * reverse. Tests run DrawCommands between Begin and End, then copy the frame out with ReadPixels
 * and look at single pixels. Before the first frame that read-back has to fail.
 */
#include "Engine/Platform/Sdl/SdlRenderDevice.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "Engine/Platform/Render/SoftwareRenderDevice.h"
#include "Engine/Render/Texture2D.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::DrawCommand;
using Engine::DrawVertex;
using Engine::Vector2;

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// An SDL software renderer on a plain surface: the device's real SDL path, with no display.
class SdlRenderDevice : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        device = std::make_unique<Engine::SdlRenderDevice>(renderer);
    }
    void TearDown() override {
        // The device was built on the raw renderer pointer and the renderer draws into the
        // surface, hence this order. The null checks matter because googletest runs TearDown even
        // when an ASSERT ended SetUp early.
        device.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    // Corners run clockwise from (x0, y0), with texture coordinates spanning 0 to 1 across the
    // quad. The six indices split it into two triangles along the diagonal between corners 0 and
    // 2.
    static DrawCommand Quad(float x0, float y0, float x1, float y1, Color32 color, const Engine::Texture2D* texture = nullptr) {
        DrawCommand command;
        command.texture = texture;
        command.vertices = {{Vector2(x0, y0), color, Vector2(0, 0)}, {Vector2(x1, y0), color, Vector2(1, 0)},
                            {Vector2(x1, y1), color, Vector2(1, 1)}, {Vector2(x0, y1), color, Vector2(0, 1)}};
        command.indices = {0, 1, 2, 2, 3, 0};
        return command;
    }

    // Pixels lie row by row without padding: (8, 8) is index 8 * 64 + 8 = 520. The caller keeps x
    // and y in range.
    static Color32 At(const std::vector<Color32>& pixels, int x, int y) { return pixels[y * kWidth + x]; }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Engine::SdlRenderDevice> device;
};

// Two devices may round a blend differently, so each channel may be off by up to 2.
bool Near(Color32 a, Color32 b) {
    auto close = [](int p, int q) { return std::abs(p - q) <= 2; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

std::string Text(Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

TEST_F(SdlRenderDevice, DrawsLikeTheSoftwareDevice) {
    Engine::Texture2D checker(2, 2);
    checker.filterMode = Engine::FilterMode::Point;
    checker.SetPixel32(0, 0, Color32(255, 0, 0, 255));
    checker.SetPixel32(1, 0, Color32(0, 255, 0, 255));
    checker.SetPixel32(0, 1, Color32(0, 0, 255, 255));
    checker.SetPixel32(1, 1, Color32(255, 255, 255, 128));
    checker.Apply();

    std::vector<DrawCommand> frame;
    frame.push_back(Quad(0, 0, 32, 48, Color32(255, 0, 0, 128)));
    DrawCommand clipped = Quad(0, 0, 64, 48, Color32(0, 255, 0, 255));
    clipped.clipped = true;
    // Covers x 40 to 47 and y 8 to 15: the probe (44, 12) is green, while (36, 12) and (44, 20)
    // keep the blue background.
    clipped.clip = {40, 8, 8, 8};
    frame.push_back(clipped);
    // Each texel covers 8 by 8 pixels. This quad lies over the red one, so the texel with alpha
    // 128 also tests blending onto something already drawn.
    frame.push_back(Quad(8, 24, 24, 40, Color32(255, 255, 255, 255), &checker));
    // A triangle list without indices.
    DrawCommand triangle;
    triangle.vertices = {{Vector2(48, 30), Color32(255, 255, 0, 255), {}}, {Vector2(64, 30), Color32(255, 255, 0, 255), {}},
                         {Vector2(64, 46), Color32(255, 255, 0, 255), {}}};
    frame.push_back(triangle);

    Engine::SoftwareRenderDevice reference;
    for (Engine::RenderDevice* d : {static_cast<Engine::RenderDevice*>(device.get()), static_cast<Engine::RenderDevice*>(&reference)}) {
        d->Begin(kWidth, kHeight, Color(0, 0, 1, 1));
        for (const DrawCommand& command : frame) d->Draw(command);
        d->End();
    }
    std::vector<Color32> got;
    std::vector<Color32> want;
    int w = 0;
    int h = 0;
    ASSERT_TRUE(device->ReadPixels(got, w, h));
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);
    ASSERT_TRUE(reference.ReadPixels(want, w, h));

    // Pixels well inside each shape, and outside the clip rect.
    const int probes[][2] = {{4, 4}, {30, 10}, {50, 4}, {44, 12}, {36, 12}, {44, 20}, {12, 28}, {20, 28}, {12, 36}, {20, 36}, {60, 34}, {50, 44}};
    // (60, 34) is inside the triangle, since 60 - 48 is at least 34 - 30; (50, 44) fails that test
    // and shows the background.
    for (const auto& p : probes) {
        const Color32 a = At(got, p[0], p[1]);
        const Color32 b = At(want, p[0], p[1]);
        EXPECT_TRUE(Near(a, b)) << "(" << p[0] << ", " << p[1] << ") sdl " << Text(a) << " software " << Text(b);
    }
}

TEST_F(SdlRenderDevice, TexturesUploadOnceAgainAfterApplyAndAreFreedWhenTheyDie) {
    auto texture = std::make_unique<Engine::Texture2D>(4, 4);
    texture->Fill(Color32(255, 0, 0, 255));
    texture->Apply();
    auto frame = [&](const Engine::Texture2D* t) {
        device->Begin(kWidth, kHeight, Color(0, 0, 0, 1));
        if (t) device->Draw(Quad(0, 0, 16, 16, Color32(255, 255, 255, 255), t));
        device->End();
        std::vector<Color32> pixels;
        int w = 0;
        int h = 0;
        EXPECT_TRUE(device->ReadPixels(pixels, w, h));
        return pixels.empty() ? Color32() : At(pixels, 8, 8);
    };

    EXPECT_EQ(frame(texture.get()), Color32(255, 0, 0, 255));
    EXPECT_EQ(frame(texture.get()), Color32(255, 0, 0, 255));
    EXPECT_EQ(device->uploadCount(), 1);

    texture->Fill(Color32(0, 0, 255, 255));
    EXPECT_EQ(frame(texture.get()), Color32(255, 0, 0, 255)) << "unchanged until Apply";
    texture->Apply();
    EXPECT_EQ(frame(texture.get()), Color32(0, 0, 255, 255));
    EXPECT_EQ(device->uploadCount(), 2);

    texture->Resize(8, 8);
    texture->Fill(Color32(0, 255, 0, 255));
    texture->Apply();
    EXPECT_EQ(frame(texture.get()), Color32(0, 255, 0, 255));
    // The resized texture replaces its earlier upload instead of adding a second one.
    EXPECT_EQ(device->uploadedTextureCount(), 1u);

    texture.reset();
    // The count is read only after one more frame, so the device may free the dead texture then
    // rather than at once.
    frame(nullptr);
    EXPECT_EQ(device->uploadedTextureCount(), 0u);
}

TEST_F(SdlRenderDevice, KeepsNoPixelsBeforeTheFirstFrameAndHidesWhatAnEmptyClipCovers) {
    std::vector<Color32> pixels;
    int w = 0;
    int h = 0;
    EXPECT_FALSE(device->ReadPixels(pixels, w, h));

    device->Begin(kWidth, kHeight, Color(0, 0, 0, 1));
    DrawCommand hidden = Quad(0, 0, 64, 48, Color32(255, 255, 255, 255));
    hidden.clipped = true;
    // Zero width must hide everything, not turn clipping off. The probe (10, 12) is on the rect's
    // left edge and within its rows, so even one stray column would show white.
    hidden.clip = {10, 10, 0, 5};
    device->Draw(hidden);
    device->End();
    ASSERT_TRUE(device->ReadPixels(pixels, w, h));
    EXPECT_EQ(At(pixels, 10, 12), Color32(0, 0, 0, 255));
}

}  // namespace
