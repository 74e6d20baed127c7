#pragma once
// Fixture for the widget tests: the event-system fixture (input, an event system made on demand,
// a screen-rect raycaster) plus an empty selectable registry and layout queue, and builders of
// rectangles placed directly in screen pixels. Without a canvas a rect's world units are screen
// pixels, as on an overlay canvas, so hand-made pointer data needs no camera.

#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/Events/EventsTestFixture.h"
#include "Engine/Events/ExecuteEvents.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"

class WidgetTest : public EventsTestFixture {
protected:
    void SetUp() override {
        EventsTestFixture::SetUp();
        Engine::Selectable::Reset();
        Engine::LayoutRebuilder::Reset();
    }
    void TearDown() override {
        EventsTestFixture::TearDown();
        Engine::Selectable::Reset();
        Engine::LayoutRebuilder::Reset();
    }

    /// An object with a RectTransform of `size` whose centre is at `center`: in screen pixels for a
    /// root, from the parent's centre under `parent`.
    static Engine::RectTransform* MakeRect(const std::string& name, Engine::Vector2 center, Engine::Vector2 size,
                                           Engine::Transform* parent = nullptr) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        auto* rect = object->ReplaceTransform<Engine::RectTransform>();
        if (parent) rect->SetParent(parent, false);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(center);
        return rect;
    }

    /// Pointer data at a screen point, as the input module would hand it over.
    Engine::PointerEventData Pointer(Engine::Vector2 position,
                                     Engine::PointerEventData::InputButton button = Engine::PointerEventData::InputButton::Left) {
        Engine::PointerEventData data(system);
        data.position = position;
        data.pressPosition = position;
        data.button = button;
        return data;
    }

    template <class H, class D, class A>
    static void Send(Engine::Component* target, A& data, void (H::*method)(D&)) {
        Engine::ExecuteEvents::Execute(target->sceneObject(), data, method);
    }
};
