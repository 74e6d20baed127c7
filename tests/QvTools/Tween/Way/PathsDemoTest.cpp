// The way-path demo (tests/Paths) checked on the screenshots its script makes. CTest runs `rulo`
// with paths.script (rulo.PathsDemoScript) and then these checks with RULO_PATHS_SHOTS naming the
// folder the screenshots were written to; without it there is nothing to check and the test skips.
//
// At 640x360 with an orthographic size of 5 a unit is 36 pixels and the world origin is the
// screen's centre, so the drawn loop is close to the ellipse of half axes 144 and 90 pixels there.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Color.h"
#include "Engine/Platform/Image/ImageCodec.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kCentreX = 320.0f;
constexpr float kCentreY = 180.0f;

bool IsMover(const Engine::Color32& c) { return c.r > 200 && c.g < 110 && c.b < 110; }
bool IsDot(const Engine::Color32& c) {
    return c.r > 90 && std::abs(c.r - c.g) < 8 && std::abs(c.g - c.b) < 8;
}

struct Shot {
    int width = 0;
    int height = 0;
    std::vector<Engine::Color32> pixels;
    Engine::Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

struct Found {
    int moverPixels = 0;
    float x = 0.0f;  ///< the mover's centre, origin top-left
    float y = 0.0f;
    int dotPixels = 0;
};

Found Look(const Shot& shot) {
    Found found;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const Engine::Color32 c = shot.At(x, y);
            if (IsMover(c)) {
                ++found.moverPixels;
                found.x += static_cast<float>(x);
                found.y += static_cast<float>(y);
            } else if (IsDot(c)) {
                ++found.dotPixels;
            }
        }
    }
    if (found.moverPixels > 0) {
        found.x /= static_cast<float>(found.moverPixels);
        found.y /= static_cast<float>(found.moverPixels);
    }
    return found;
}

/// The widest gap between directions (radians) from the mover's centre to dot pixels just outside
/// it: small when the drawn path leaves it on one side only.
float Spread(const Shot& shot, const Found& mover) {
    std::vector<float> angles;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const float dx = static_cast<float>(x) - mover.x;
            const float dy = static_cast<float>(y) - mover.y;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r >= 7.0f && r <= 16.0f && IsDot(shot.At(x, y))) angles.push_back(std::atan2(dy, dx));
        }
    }
    float widest = 0.0f;
    for (float a : angles)
        for (float b : angles) widest = std::max(widest, std::abs(std::remainder(a - b, 2.0f * kPi)));
    return widest;
}

TEST(PathsDemo, MoverStandsAtThreePlacesAlongTheDrawnLoop) {
    const char* dir = std::getenv("RULO_PATHS_SHOTS");
    if (!dir) GTEST_SKIP() << "RULO_PATHS_SHOTS is not set: ctest runs the script first (rulo.PathsDemoScript)";
    std::vector<float> angles;
    for (const char* name : {"paths-1.png", "paths-2.png", "paths-3.png"}) {
        SCOPED_TRACE(name);
        Shot shot;
        const std::string path = (std::filesystem::path(dir) / name).string();
        ASSERT_TRUE(Engine::ImageCodec::ReadPng(path, shot.width, shot.height, shot.pixels)) << path;
        ASSERT_EQ(shot.width, 640);
        ASSERT_EQ(shot.height, 360);
        const Found found = Look(shot);
        // A disc of 0.32 units (about 11.5 pixels across), and the whole dotted loop around it.
        EXPECT_GT(found.moverPixels, 60);
        EXPECT_LT(found.moverPixels, 200);
        EXPECT_GT(found.dotPixels, 300);
        const float ex = (found.x - kCentreX) / 144.0f;
        const float ey = (kCentreY - found.y) / 90.0f;
        EXPECT_NEAR(ex * ex + ey * ey, 1.0f, 0.05f) << "mover at " << found.x << ", " << found.y;
        EXPECT_GT(Spread(shot, found), 2.0f * kPi / 3.0f) << "the dots do not run on from both sides";
        angles.push_back(std::atan2(ey, ex));
    }
    // Anticlockwise from (4, 0), a good way further at each shot.
    ASSERT_EQ(angles.size(), 3u);
    for (std::size_t i = 1; i < angles.size(); ++i) {
        float step = angles[i] - angles[i - 1];
        if (step < 0.0f) step += 2.0f * kPi;
        EXPECT_GT(step, kPi / 4.0f) << i;
        EXPECT_LT(step, kPi) << i;
    }
}

}  // namespace
