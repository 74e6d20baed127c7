// One busy frame on the software device at 1280x720: 2,000 sprites under an orthographic camera and
// an overlay canvas of 500 images and 200 texts in grid layouts. Its cost is split three ways:
// the interface update (layout rebuild and graphic rebuild, after everything is marked dirty), the
// draw-list build (cameras, sprites and the canvas pass, nothing dirty), and the raster of a built
// list. One iteration is one frame, so each Time is milliseconds per frame.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Core/Random.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/EngineTypes.h"
#include "Engine/Platform/Render/SoftwareRenderDevice.h"
#include "Engine/Platform/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderAssets.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasUpdateRegistry.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSprites = 2000;
constexpr int kImages = 500;
constexpr int kTexts = 200;

using Engine::Vector2;

// Raw pointers into the scene that BuildScene makes. FillDrawList reads the camera, while
// CanvasUpdate walks the other two lists to mark everything dirty, so an element left out of them
// is drawn but never rebuilt in the timing.
struct Frame {
    Engine::Camera* camera = nullptr;
    std::vector<Engine::Graphic*> graphics;
    std::vector<Engine::RectTransform*> layouts;
};

// Fills the texture with opaque white, so variety in colour has to come from the renderers. The
// raw pointer is taken from Adopt because the unique_ptr is empty after the move.
Engine::Sprite* SolidSprite(int pixels) {
    auto texture = std::make_unique<Engine::Texture2D>(pixels, pixels);
    texture->Fill(Engine::Color32(255, 255, 255, 255));
    Engine::Texture2D* raw = Engine::RenderAssets::Adopt(std::move(texture));
    const float size = static_cast<float>(pixels);
    return Engine::Sprite::Create(raw, Engine::Rect(0.0f, 0.0f, size, size), {0.5f, 0.5f}, 100.0f);
}

// Callers get the RectTransform that took the place of the object's first transform, and reach the
// object through it to add their component.
Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform* parent) {
    auto* rt = Engine::SceneObject::Create(name)->ReplaceTransform<Engine::RectTransform>();
    rt->SetParent(parent, false);
    return rt;
}

/// A grid panel stretched across the canvas between the anchor heights, cells of `cell`.
Engine::RectTransform* MakeGrid(const std::string& name, Engine::Transform* canvas, float anchorBottom, float anchorTop,
                                Vector2 cell) {
    // The cells are sized to fit. On a canvas of 1280 x 720 units, eight text cells need 8 * 158 +
    // 7 * 2 = 1278 units of width, and 200 texts make 25 rows of 25 * 12 + 24 * 2 = 348 units in a
    // half of 360.
    Engine::RectTransform* rt = MakeRect(name, canvas);
    rt->SetAnchorMin(Vector2(0.0f, anchorBottom));
    rt->SetAnchorMax(Vector2(1.0f, anchorTop));
    rt->SetSizeDelta(Vector2(0.0f, 0.0f));
    auto* grid = rt->sceneObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing(Vector2(2.0f, 2.0f));
    return rt;
}

Frame BuildScene() {
    Engine::RegisterTypes();
    Engine::Screen::SetPlatformSize(kWidth, kHeight, 96.0f);
    // A fixed seed gives each benchmark the same scene. Positions, colours and sorting orders draw
    // from this one sequence, so an added or moved Random call changes the values after it and
    // makes timings incomparable with earlier ones.
    Engine::Random::InitState(7);
    Frame frame;

    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Camera");
    cameraObject->transform()->SetPosition(Engine::Vector3(0.0f, 0.0f, -10.0f));
    frame.camera = cameraObject->AddComponent<Engine::Camera>();
    frame.camera->orthographicSize = 5.0f;

    Engine::Sprite* sprite = SolidSprite(48);
    for (int i = 0; i < kSprites; ++i) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Sprite");
        object->transform()->SetPosition(
            Engine::Vector3(Engine::Random::Range(-8.5f, 8.5f), Engine::Random::Range(-4.8f, 4.8f), 0.0f));
        auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->color = Engine::Color(Engine::Random::value(), Engine::Random::value(), Engine::Random::value(), 0.9f);
        // The 2,000 sprites share a handful of orders and the same z, so many of them tie when
        // sorted.
        renderer->sortingOrder = Engine::Random::Range(0, 10);
    }

    Engine::SceneObject* canvasObject = Engine::SceneObject::Create("Canvas");
    // The transform is replaced before canvas is fetched below; a pointer taken earlier would be
    // to the old transform.
    canvasObject->ReplaceTransform<Engine::RectTransform>();
    canvasObject->AddComponent<Engine::Canvas>();
    Engine::Transform* canvas = canvasObject->transform();

    // Five grids of a hundred images across the top half, one grid of texts across the bottom.
    Engine::Sprite* imageSprite = SolidSprite(16);
    for (int g = 0; g < 5; ++g) {
        Engine::RectTransform* grid = MakeGrid("Images", canvas, 0.5f, 1.0f, Vector2(23.0f, 23.0f));
        // MakeGrid spans the full width, so the anchors are narrowed to one fifth each: for g = 2
        // the panel runs from 0.4 to 0.6. A panel 256 units wide holds ten columns, 10 * 23 + 9 *
        // 2 = 248, and so ten rows of images.
        grid->SetAnchorMin(Vector2(g / 5.0f, 0.5f));
        grid->SetAnchorMax(Vector2((g + 1) / 5.0f, 1.0f));
        frame.layouts.push_back(grid);
        for (int i = 0; i < kImages / 5; ++i) {
            auto* image = MakeRect("Image", grid)->sceneObject()->AddComponent<Engine::Image>();
            // Half of the images keep no sprite, so images with and without one are both in the
            // measured frame.
            if (i % 2 == 0) image->SetSprite(imageSprite);
            image->SetColor(Engine::Color(Engine::Random::value(), Engine::Random::value(), 1.0f, 1.0f));
            frame.graphics.push_back(image);
        }
    }
    Engine::RectTransform* texts = MakeGrid("Texts", canvas, 0.0f, 0.5f, Vector2(158.0f, 12.0f));
    frame.layouts.push_back(texts);
    for (int i = 0; i < kTexts; ++i) {
        auto* text = MakeRect("Text", texts)->sceneObject()->AddComponent<Engine::Text>();
        text->SetFontSize(11);
        text->SetVerticalOverflow(Engine::VerticalWrapMode::Overflow);
        // The score differs for every i, so no two labels are equal: i = 3 gives "Score 1111 /
        // level 3".
        text->SetText("Score " + std::to_string(1000 + i * 37) + " / level " + std::to_string(i % 30));
        frame.graphics.push_back(text);
    }
    // Settles the first layout and graphic rebuild here, outside any timing. DrawListBuild and
    // Raster never call PerformUpdate themselves and rely on this one.
    Engine::CanvasUpdateRegistry::PerformUpdate();
    return frame;
}

/// The frame's draw list as RenderPipeline::BuildFrame makes it, without the update passes.
void FillDrawList(const Frame& frame, Engine::DrawList& list) {
    // DrawListBuild passes the same list every iteration; without the clear, each frame's commands
    // would pile up on those of the last.
    list.Clear();
    list.width = kWidth;
    list.height = kHeight;
    // The camera's sprites go in before the canvas, which keeps the overlay behind them in the
    // list and so on top in the picture.
    Engine::RenderPipeline::AppendCamera(*frame.camera, list);
    Engine::Canvas::BuildAllDrawCommands(list, nullptr);
}

void CanvasUpdate(benchmark::State& state) {
    const Frame frame = BuildScene();
    for (auto _ : state) {
        // PerformUpdate leaves nothing pending, so everything has to be marked again in each
        // iteration. The marking is therefore part of the measured time.
        for (Engine::Graphic* graphic : frame.graphics) graphic->SetAllDirty();
        for (Engine::RectTransform* layout : frame.layouts) Engine::LayoutRebuilder::MarkLayoutForRebuild(layout);
        Engine::CanvasUpdateRegistry::PerformUpdate();
    }
    // The library may call a benchmark function several times while it settles the iteration
    // count, and each call builds a scene. Shutting down here keeps one call's objects out of the
    // next.
    Engine::Runtime::Shutdown();
}
BENCHMARK(CanvasUpdate)->Unit(benchmark::kMillisecond);

void DrawListBuild(benchmark::State& state) {
    const Frame frame = BuildScene();
    Engine::DrawList list;
    for (auto _ : state) {
        FillDrawList(frame, list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    // Read after the loop, these describe the last list built, which is one frame and not a sum
    // over the iterations.
    state.counters["commands"] = static_cast<double>(list.commands.size());
    state.counters["vertices"] = static_cast<double>(list.vertexCount());
    Engine::Runtime::Shutdown();
}
BENCHMARK(DrawListBuild)->Unit(benchmark::kMillisecond);

void Raster(benchmark::State& state) {
    const Frame frame = BuildScene();
    Engine::DrawList list;
    // Built once before the loop, so the timing holds only Submit. The same list is submitted
    // again each iteration and must stay unchanged.
    FillDrawList(frame, list);
    Engine::SoftwareRenderDevice device;
    for (auto _ : state) {
        device.Submit(list);
        benchmark::DoNotOptimize(device.pixels().data());
    }
    Engine::Runtime::Shutdown();
}
BENCHMARK(Raster)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
