/*
 * Checks the path from scene to pixels: cameras and sprites are turned into a DrawList, which a
 * render device then draws. Some tests read only the list, for draw order and pass order. Others
 * rasterise it in software and read single pixels, or run whole engine frames with an installed
 * device and save screenshots. The pipeline's device, passes and settings are static, so the
 * fixture resets them around each test.
 */
#include "Engine/Render/RenderPipeline.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "Engine/Platform/Image/ImageCodec.h"
#include "Engine/Platform/Render/NullRenderDevice.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/RenderTest.h"

using Engine::Color;
using Engine::Color32;
using Engine::DrawList;
using Engine::Screen;
using Engine::Vector3;

namespace {

const Color32 kRed{255, 0, 0, 255};
const Color32 kBlue{0, 0, 255, 255};
const Color32 kBlack{0, 0, 0, 255};

// The scale of one unit per pixel holds for cameras of size 50 on this 100x100 screen: 100 units
// of height over 100 pixels.
class RenderPipeline : public RenderTest {
protected:
    void SetUp() override {
        // Must run first: the base resets the screen size and the run-time assets, and would undo
        // the lines below.
        RenderTest::SetUp();
        // One world unit is one pixel; the world origin is device pixel (50, 50).
        Screen::SetPlatformSize(100, 100, 96.0f);
        red = SolidSprite(kRed, 20);
        blue = SolidSprite(kBlue, 20);
    }

    /// Which sprite's texture each command of the frame draws, in order ('r', 'b', '?').
    static std::string Order(const DrawList& list, const Engine::Sprite* r, const Engine::Sprite* b) {
        std::string out;
        // Tells commands apart by texture alone, which works because each solid sprite gets a
        // texture of its own.
        for (const auto& c : list.commands) out += c.texture == r->texture() ? 'r' : c.texture == b->texture() ? 'b' : '?';
        return out;
    }

    Engine::Sprite* red = nullptr;
    Engine::Sprite* blue = nullptr;
};

}  // namespace

TEST_F(RenderPipeline, TwoSpritesRenderToTheRightPixels) {
    // The background has alpha 0 on purpose, so that the opaque green read back proves the screen
    // ignores it.
    MakeCamera(50.0f)->backgroundColor = Color(0.0f, 1.0f, 0.0f, 0.0f);
    MakeSpriteObject("Red", red, {0.0f, 0.0f, 0.0f});                      // device x 40..60
    MakeSpriteObject("Blue", blue, {15.0f, 5.0f, 0.0f})->sortingOrder = 1;  // device x 55..75, y 35..55
    auto device = RenderSoftware();
    EXPECT_EQ(device->PixelAt(5, 5), Color32(0, 255, 0, 255));  // the screen clears opaque
    EXPECT_EQ(device->PixelAt(40, 40), kRed);
    // Lies in red's last row and column, below blue, which ends at y 55. Right and lower edges are
    // exclusive: column 74 is still blue and 75 is background.
    EXPECT_EQ(device->PixelAt(59, 59), kRed);
    EXPECT_EQ(device->PixelAt(60, 50), kBlue);
    EXPECT_EQ(device->PixelAt(55, 35), kBlue);
    EXPECT_EQ(device->PixelAt(74, 54), kBlue);
    EXPECT_EQ(device->PixelAt(75, 50), Color32(0, 255, 0, 255));
    EXPECT_EQ(device->PixelAt(39, 50), Color32(0, 255, 0, 255));
}

TEST_F(RenderPipeline, SpritesSortByLayerThenOrderThenDistance) {
    const int back = Engine::SortingLayer::Add("Back");
    const int front = Engine::SortingLayer::Add("Front");
    (void)back;
    MakeCamera(50.0f);
    // Red is enabled before blue and both objects serve every case, so a full tie always gives
    // "rb".
    Engine::SpriteRenderer* r = MakeSpriteObject("Red", red, {0.0f, 0.0f, 0.0f});
    Engine::SpriteRenderer* b = MakeSpriteObject("Blue", blue, {0.0f, 0.0f, 0.0f});
    // Each row changes what decides the order, from the weakest rule to the strongest. In the
    // fourth row red has the lower order but still draws last, because its layer was added after
    // Back.
    struct Case {
        const char* redLayer;
        int redOrder;
        float redZ;
        const char* blueLayer;
        int blueOrder;
        float blueZ;
        const char* order;
    } cases[] = {
        {"Default", 0, 0.0f, "Default", 0, 0.0f, "rb"},  // ties keep the enabling order
        {"Default", 1, 0.0f, "Default", 0, 0.0f, "br"},
        {"Default", 0, 0.0f, "Default", 0, 3.0f, "br"},  // farther draws first
        {"Front", -5, -3.0f, "Back", 9, 3.0f, "br"},     // the layer wins over order and distance
        {"Back", 0, 0.0f, "Default", 0, 0.0f, "br"},     // Default is the first layer
    };
    for (const Case& c : cases) {
        r->SetSortingLayerName(c.redLayer);
        r->sortingOrder = c.redOrder;
        r->transform()->SetPosition({0.0f, 0.0f, c.redZ});
        b->SetSortingLayerName(c.blueLayer);
        b->sortingOrder = c.blueOrder;
        b->transform()->SetPosition({0.0f, 0.0f, c.blueZ});
        // A fresh list for each case, so Order sees just the commands of this build.
        DrawList list;
        Engine::RenderPipeline::BuildFrame(list);
        EXPECT_EQ(Order(list, red, blue), c.order) << c.redLayer << c.redOrder << " vs " << c.blueLayer << c.blueOrder;
    }
    EXPECT_EQ(front, Engine::SortingLayer::NameToID("Front"));
}

TEST_F(RenderPipeline, CamerasDrawByDepthAndCanvasPassesFollowEachCameraThenOverlays) {
    // Created first but given the greater depth, so the expected call order can only come from
    // sorting by depth.
    Engine::Camera* second = MakeCamera(50.0f);
    second->depth = 1.0f;
    second->clearFlags = Engine::CameraClearFlags::Depth;
    Engine::Camera* first = MakeCamera(50.0f);
    // With no layer in its mask this camera adds no commands, which makes the command counts below
    // tell the two cameras apart.
    first->cullingMask = 0;  // sees no sprite
    MakeSpriteObject("Red", red);
    std::vector<const Engine::Camera*> calls;
    std::vector<std::size_t> commandsBefore;
    // Records who calls and how much has been drawn by then. The expected 0, 1, 1 means nothing
    // after the first camera, red's quad after the second, and no more before the overlay call,
    // which gets a null camera.
    const auto token = Engine::RenderPipeline::AddCanvasPass([&](DrawList& list, const Engine::Camera* camera) {
        calls.push_back(camera);
        commandsBefore.push_back(list.commands.size());
    });
    int updates = 0;
    const auto update = Engine::RenderPipeline::AddUpdatePass([&] { ++updates; });
    DrawList list;
    Engine::RenderPipeline::BuildFrame(list);
    // The callbacks hold references to locals of this test, so they must be removed before those
    // go out of scope.
    Engine::RenderPipeline::RemovePass(token);
    Engine::RenderPipeline::RemovePass(update);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(calls, (std::vector<const Engine::Camera*>{first, second, nullptr}));
    EXPECT_EQ(commandsBefore, (std::vector<std::size_t>{0, 1, 1}));
    EXPECT_EQ(list.clearColor, Color::black());

    Engine::RenderPipeline::BuildFrame(list);
    EXPECT_EQ(calls.size(), 3u);  // removed passes no longer run
}

TEST_F(RenderPipeline, WithoutACameraTheScreenIsBlackAndOverlaysStillDraw) {
    MakeSpriteObject("Red", red);
    const auto token = Engine::RenderPipeline::AddCanvasPass([](DrawList& list, const Engine::Camera* camera) {
        // A null camera marks the overlay call, whose quad is given directly in device pixels from
        // the top-left.
        if (camera) return;
        list.AddQuad(nullptr, {{{0, 0}, kBlue, {}}, {{10, 0}, kBlue, {}}, {{10, 10}, kBlue, {}}, {{0, 10}, kBlue, {}}});
    });
    auto device = RenderSoftware();
    Engine::RenderPipeline::RemovePass(token);
    EXPECT_EQ(device->PixelAt(5, 5), kBlue);
    EXPECT_EQ(device->PixelAt(50, 50), kBlack);
}

TEST_F(RenderPipeline, PartialViewportClearsAndClipsItsCamera) {
    Engine::Camera* camera = MakeCamera(50.0f);
    // The viewport is 50x100 pixels, still one unit per pixel. The 200 unit sprite reaches far
    // past it, so black at x 50 shows that drawing is clipped to the camera's area and white is
    // not cleared beyond it.
    camera->rect = Engine::Rect(0.0f, 0.0f, 0.5f, 1.0f);  // the left half of the screen
    camera->orthographicSize = 50.0f;
    camera->backgroundColor = Color::white();
    MakeSpriteObject("Red", SolidSprite(kRed, 200));
    auto device = RenderSoftware();
    EXPECT_EQ(device->PixelAt(10, 10), kRed);
    EXPECT_EQ(device->PixelAt(49, 90), kRed);
    EXPECT_EQ(device->PixelAt(50, 50), kBlack);
}

TEST_F(RenderPipeline, CameraWithATargetTextureRendersIntoIt) {
    // Size 5 on a 10 pixel high target gives one pixel per unit, so the 2x2 sprite covers pixels 4
    // and 5 both ways.
    auto* target = Engine::RenderTexture::Create(10, 10);
    Engine::Camera* offscreen = MakeCamera(5.0f);
    offscreen->targetTexture = target;
    offscreen->backgroundColor = Color::clear();
    MakeSpriteObject("Blue", SolidSprite(kBlue, 2, 1.0f));  // 2x2 units in the middle
    // Taken before rendering, because the version has to grow when the target's pixels change.
    const auto version = target->version();
    // Goes through the pipeline's own device with RenderFrame; RenderSoftware would submit only
    // the screen's list to a separate device.
    Engine::RenderPipeline::SetDevice(std::make_unique<Engine::SoftwareRenderDevice>());
    Engine::RenderPipeline::RenderFrame();
    EXPECT_GT(target->version(), version);
    EXPECT_EQ(target->GetPixel32(5, 5), kBlue);
    // Unlike the screen, a target keeps the transparent background it was cleared to.
    EXPECT_EQ(target->GetPixel32(0, 0), Color32(0, 0, 0, 0));
    // It is not a screen camera: the screen only clears.
    std::vector<Color32> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(Engine::RenderPipeline::device().ReadPixels(pixels, w, h));
    EXPECT_EQ(pixels[50 * w + 50], kBlack);
}

TEST_F(RenderPipeline, InstalledItDrawsEachFrameAndScreenshotsWritePng) {
    auto device = std::make_unique<Engine::NullRenderDevice>();
    // Ownership moves to the pipeline on the next line; this pointer is for reading the counters
    // while that device is installed.
    Engine::NullRenderDevice* null = device.get();
    Engine::RenderPipeline::SetDevice(std::move(device));
    Engine::RenderPipeline::Install();
    // Installing twice must not draw twice: two frames with one sprite quad of two triangles give
    // 4, not 8.
    Engine::RenderPipeline::Install();
    MakeCamera(50.0f);
    MakeSpriteObject("Red", red);
    Frames(2);
    EXPECT_EQ(null->frames, 2);
    EXPECT_EQ(null->triangles, 4);

    Engine::Debug::ScopedCapture log;
    // The null device has no pixels to save, so the call fails and logs an error that names the
    // path.
    EXPECT_FALSE(Engine::RenderPipeline::Screenshot("/tmp/never.png"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "/tmp/never.png"));

    Engine::RenderPipeline::SetDevice(std::make_unique<Engine::SoftwareRenderDevice>());
    Frames(1);
    // The process id keeps test runs at the same time from writing to the same file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("rulo-shot-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(Engine::RenderPipeline::Screenshot(path));
    int w = 0, h = 0;
    std::vector<Color32> pixels;
    ASSERT_TRUE(Engine::ImageCodec::ReadPng(path, w, h, pixels));
    std::filesystem::remove(path);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(pixels[50 * w + 50], kRed);
    EXPECT_EQ(pixels[0], kBlack);
}

TEST_F(RenderPipeline, WithPixelsOnDemandOnlyRequestedFramesReachTheDeviceAndScreenshotsStillSeeTheScene) {
    auto device = std::make_unique<Engine::SoftwareRenderDevice>();
    Engine::SoftwareRenderDevice* software = device.get();
    Engine::RenderPipeline::SetDevice(std::move(device));
    // In this mode a frame is still built, so lastFrame stays current, but it is submitted only
    // after RequestPixels.
    Engine::RenderPipeline::SetPixelsOnDemand(true);
    Engine::RenderPipeline::Install();
    MakeCamera(50.0f);
    Engine::SpriteRenderer* sprite = MakeSpriteObject("Red", red);
    Frames(2);
    EXPECT_TRUE(software->pixels().empty());  // built each frame, rasterised never
    EXPECT_FALSE(Engine::RenderPipeline::lastFrame().commands.empty());

    Engine::RenderPipeline::RequestPixels();
    Frames(1);
    ASSERT_FALSE(software->pixels().empty());
    EXPECT_EQ(software->PixelAt(50, 50), kRed);

    // A screenshot after frames that were not rasterised draws the scene as it stands.
    sprite->sceneObject()->SetActive(false);
    Frames(1);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("rulo-demand-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(Engine::RenderPipeline::Screenshot(path));
    int w = 0, h = 0;
    std::vector<Color32> pixels;
    ASSERT_TRUE(Engine::ImageCodec::ReadPng(path, w, h, pixels));
    std::filesystem::remove(path);
    EXPECT_EQ(pixels[50 * w + 50], kBlack);
}
