#pragma once
// The gallery tests' fixture: the gallery scene (tests/Gallery) loaded headless on a screen of the
// test's size, with the render pipeline drawing each frame on the software device and the legacy
// input installed, so a test can move the mouse, run frames and read the finished picture. Every
// static the scene touches is back at its default before and after each test.

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/Rect.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/EngineTest.h"
#include "Engine/Events/BaseRaycaster.h"
#include "Engine/Events/EventSystem.h"
#include "Engine/Input/Cursor.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Platform/Image/ImageCodec.h"
#include "Engine/Platform/Render/SoftwareRenderDevice.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderAssets.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SortingLayer.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasUpdateRegistry.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"

/// A finished frame: RGBA8, rows from the top down (device space).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Engine::Color32> pixels;

    /// Transparent black outside the picture.
    Engine::Color32 at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        return pixels[static_cast<std::size_t>(y) * width + x];
    }
    Engine::Color32 at(const Engine::Vector2& device) const {
        return at(static_cast<int>(std::floor(device.x)), static_cast<int>(std::floor(device.y)));
    }
    /// Pixels of `area` (device pixels, clipped to the picture) for which `match` holds.
    template <class Match>
    int Count(const Engine::RectInt& area, Match match) const {
        int n = 0;
        for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, height); ++y)
            for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, width); ++x)
                if (match(at(x, y))) ++n;
        return n;
    }
    int CountExactly(const Engine::Color32& colour) const {
        return Count({0, 0, width, height}, [&](const Engine::Color32& c) { return c == colour; });
    }
};

/// Colours equal up to `tolerance` per channel (filtering and blending round).
inline bool Near(const Engine::Color32& a, const Engine::Color32& b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

inline Engine::Color32 Hex(const std::string& html) {
    Engine::Color colour;
    Engine::ColorUtility::TryParseHtmlString(html, colour);
    return Engine::Color32(colour);
}

inline std::string Describe(const Engine::Color32& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " + std::to_string(c.a) + ")";
}

class GalleryFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetStatics();
        Engine::Input::Install();
        Engine::RenderPipeline::Install();
        Engine::RenderPipeline::SetDevice(std::make_unique<Engine::SoftwareRenderDevice>());
        Engine::CanvasUpdateRegistry::Install();
        Engine::Resources::SetAssetsFolder(RULO_TEST_SOURCE_DIR "/Gallery");
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetStatics();
        Engine::Resources::SetAssetsFolder("");
    }

    static void ResetStatics() {
        Engine::RenderPipeline::Reset();
        Engine::Screen::Reset();
        Engine::SortingLayer::Reset();
        Engine::RenderAssets::Reset();
        Engine::CanvasUpdateRegistry::Reset();
        Engine::Canvas::Reset();
        Engine::LayoutRebuilder::Reset();
        Engine::Selectable::Reset();
        Engine::Input::Reset();
        Engine::Cursor::Reset();
        Engine::EventSystem::Reset();
        Engine::BaseRaycaster::Reset();
        Engine::Physics2D::Reset();
    }

    /// Loads the gallery on a `width` x `height` screen and runs frames until it is laid out and drawn.
    void LoadGallery(int width, int height) {
        Engine::Screen::SetPlatformSize(width, height, 96.0f);
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Gallery"));
        Frames(1);
        Frames(2);
    }

    /// The last frame the device finished.
    static Picture LastFrame() {
        Picture picture;
        Engine::RenderPipeline::device().ReadPixels(picture.pixels, picture.width, picture.height);
        return picture;
    }
    /// The last frame written to `file` (in the working directory) and read back from it.
    static Picture Screenshot(const std::string& file) {
        Picture picture;
        EXPECT_TRUE(Engine::RenderPipeline::Screenshot(file));
        EXPECT_TRUE(Engine::ImageCodec::ReadPng(file, picture.width, picture.height, picture.pixels));
        return picture;
    }

    template <class T>
    static T* Find(const std::string& path) {
        Engine::SceneObject* object = Engine::SceneObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return component;
    }

    /// An element's rect in screen pixels (origin bottom-left): on an overlay canvas world units
    /// are screen pixels.
    static Engine::Rect ScreenRect(const std::string& path) {
        Engine::Vector3 corners[4];
        Find<Engine::RectTransform>(path)->GetWorldCorners(corners);
        return Engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
    /// The same rect in device pixels (origin top-left, y down).
    static Engine::Rect DeviceRect(const std::string& path) {
        const Engine::Rect r = ScreenRect(path);
        const float h = static_cast<float>(Engine::Screen::height());
        return Engine::Rect::MinMaxRect(r.xMin(), h - r.yMax(), r.xMax(), h - r.yMin());
    }
    /// The point at fractions (fx, fy) of a device rect, fy from its top.
    static Engine::Vector2 At(const Engine::Rect& r, float fx, float fy) {
        return {r.xMin() + fx * r.width, r.yMin() + fy * r.height};
    }
    static Engine::RectInt Pixels(const Engine::Rect& r) {
        const int x = static_cast<int>(std::floor(r.xMin()));
        const int y = static_cast<int>(std::floor(r.yMin()));
        return {x, y, static_cast<int>(std::ceil(r.xMax())) - x, static_cast<int>(std::ceil(r.yMax())) - y};
    }
    /// Where the main camera draws a world point, in device pixels.
    static Engine::Vector2 DeviceOf(const Engine::Vector3& world) {
        const Engine::Vector3 p = Engine::Camera::main()->WorldToDevicePoint(world);
        return {p.x, p.y};
    }

    static void MoveTo(const Engine::Vector2& screen) {
        Engine::Input::QueueMouseMove(screen);
        Frames(1);
    }
    static void Press() {
        Engine::Input::QueueMouseButton(0, true);
        Frames(1);
    }
    static void Release() {
        Engine::Input::QueueMouseButton(0, false);
        Frames(1);
    }
};
