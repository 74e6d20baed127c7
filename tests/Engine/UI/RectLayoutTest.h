#pragma once
// Fixture for the rectangle and layout tests: an empty layout queue before and after each test,
// and helpers that build rect trees.

#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/EngineTest.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"

class RectLayoutTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::LayoutRebuilder::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::LayoutRebuilder::Reset();
    }

    /// A new object with a RectTransform of `size`, centred on its anchors, under `parent`.
    static Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform* parent = nullptr,
                                           Engine::Vector2 size = {100.0f, 100.0f}) {
        auto* rect = Engine::SceneObject::Create(name)->AddComponent<Engine::RectTransform>();
        if (parent) rect->SetParent(parent, false);
        rect->SetSizeDelta(size);
        return rect;
    }

    struct Span {
        float start = 0.0f;
        float end = 0.0f;
    };
    /// Where `child` lies in its parent's rect, scale included: from the left edge on axis 0, from
    /// the top edge (downwards) on axis 1.
    static Span SpanInParent(const Engine::RectTransform& child, int axis) {
        const Engine::Rect parent = child.parentRect();
        const Engine::Rect own = child.rect();
        const float scale = child.localScale()[axis];
        if (axis == 0) {
            const float left = child.localPosition().x + own.xMin() * scale - parent.xMin();
            return {left, left + own.width * scale};
        }
        const float top = parent.yMax() - (child.localPosition().y + own.yMax() * scale);
        return {top, top + own.height * scale};
    }
};
