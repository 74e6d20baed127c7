#pragma once
// The render tests' fixture: the engine fixture plus this layer's statics back at their defaults
// (screen 1280x720, only the "Default" sorting layer, no render phase, the null device, no run-time
// assets), and helpers that build cameras, sprites and a software frame.

#include <memory>
#include <string>

#include "Engine/Platform/Render/SoftwareRenderDevice.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderAssets.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SortingLayer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Transform.h"
#include "Engine/EngineTest.h"

class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetStatics();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetStatics();
    }

    static void ResetStatics() {
        Engine::RenderPipeline::Reset();
        Engine::Screen::Reset();
        Engine::SortingLayer::Reset();
        Engine::RenderAssets::Reset();
    }

    /// An orthographic camera at (x, y, -10) looking down +z, showing `size` world units above and
    /// below its centre, clearing to opaque black.
    static Engine::Camera* MakeCamera(float size = 5.0f, const Engine::Vector3& position = {0.0f, 0.0f, -10.0f}) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Camera");
        object->tag = "MainCamera";
        object->transform()->SetPosition(position);
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->orthographicSize = size;
        camera->backgroundColor = Engine::Color::black();
        return camera;
    }

    /// A sprite of one solid colour, `pixels` square, at `ppu` pixels per unit.
    static Engine::Sprite* SolidSprite(const Engine::Color32& colour, int pixels = 4, float ppu = 1.0f) {
        auto texture = std::make_unique<Engine::Texture2D>(pixels, pixels);
        texture->Fill(colour);
        texture->filterMode = Engine::FilterMode::Point;
        Engine::Texture2D* raw = Engine::RenderAssets::Adopt(std::move(texture));
        return Engine::Sprite::Create(raw, Engine::Rect(0.0f, 0.0f, static_cast<float>(pixels), static_cast<float>(pixels)),
                                      {0.5f, 0.5f}, ppu);
    }

    static Engine::SpriteRenderer* MakeSpriteObject(const std::string& name, Engine::Sprite* sprite,
                                                    const Engine::Vector3& position = {}) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
        renderer->sprite = sprite;
        return renderer;
    }

    /// Builds the screen's frame and rasterises it.
    static std::unique_ptr<Engine::SoftwareRenderDevice> RenderSoftware() {
        Engine::DrawList list;
        Engine::RenderPipeline::BuildFrame(list);
        auto device = std::make_unique<Engine::SoftwareRenderDevice>();
        device->Submit(list);
        return device;
    }
};
