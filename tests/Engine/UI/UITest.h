#pragma once
// The interface tests' fixture: the engine fixture with the canvas statics, the render pipeline,
// the screen and the run-time assets back at their defaults around each test, and helpers that
// build a screen-space-overlay canvas and elements on it.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Platform/Application.h"
#include "Engine/Render/RenderAssets.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasUpdateRegistry.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/EngineTest.h"

class UITest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetUIStatics();
        m_logToken = Engine::Application::logMessageReceived.Add(
            [this](const std::string& text, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Error) errors.push_back(text);
            });
    }
    void TearDown() override {
        Engine::Application::logMessageReceived.Remove(m_logToken);
        EngineTest::TearDown();
        ResetUIStatics();
    }

    /// The error lines logged during the test.
    std::vector<std::string> errors;

    static void ResetUIStatics() {
        Engine::CanvasUpdateRegistry::Reset();
        Engine::Canvas::Reset();
        Engine::LayoutRebuilder::Reset();
        Engine::RenderPipeline::Reset();
        Engine::Screen::Reset();
        Engine::RenderAssets::Reset();
    }

    /// A screen of `width` x `height` pixels and a root overlay canvas over it.
    static Engine::Canvas* MakeCanvas(int width = 1280, int height = 720, const std::string& name = "Canvas") {
        Engine::Screen::SetPlatformSize(width, height, 96.0f);
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->ReplaceTransform<Engine::RectTransform>();
        return object->AddComponent<Engine::Canvas>();
    }

    /// A child element with component T, anchored at the parent's centre, its pivot at the centre.
    template <class T>
    static T* MakeElement(Engine::Component* parent, const std::string& name, const Engine::Vector2& position = {},
                          const Engine::Vector2& size = {100.0f, 100.0f}) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        auto* rt = object->ReplaceTransform<Engine::RectTransform>();
        rt->SetParent(parent->transform(), false);
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(size);
        return object->AddComponent<T>();
    }

    /// A texture of one colour (`width` x `height`, nearest sampling), owned by the run-time assets.
    static Engine::Texture2D* SolidTexture(const Engine::Color32& colour, int width = 4, int height = 4) {
        auto texture = std::make_unique<Engine::Texture2D>(width, height);
        texture->Fill(colour);
        texture->filterMode = Engine::FilterMode::Point;
        return Engine::RenderAssets::Adopt(std::move(texture));
    }

    /// A sprite over the whole texture at 100 pixels per unit (one canvas unit per pixel).
    static Engine::Sprite* SpriteOf(Engine::Texture2D* texture, const Engine::Vector4& border = Engine::Vector4(0.0f)) {
        return Engine::Sprite::Create(texture, Engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()),
                                                            static_cast<float>(texture->height())),
                                      {0.5f, 0.5f}, 100.0f, border);
    }

private:
    Engine::EventToken m_logToken = 0;
};
