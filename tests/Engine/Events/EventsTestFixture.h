/*
 * Drives simulated input through a real event system and logs the handler calls that come out. A
 * test calls MakeEventSystem first, because Target and the input helpers' effects depend on the
 * module and raycaster it creates. Each input helper queues one change and runs one frame, in
 * which the module asks the raycaster what lies under the pointer and the handlers add to the
 * static list. TakeCalls then hands over that list and empties it, so each expectation covers only
 * what happened since the one before.
 */
#pragma once
// Fixture and helpers for event-system tests.
//
// EventRecorder implements every handler and records "<object>.<Event>" in one shared list, so a
// test compares the order of calls with a table. ScreenRectRaycaster hits objects by screen
// rectangles (later targets lie on top), which lets the module be tested without canvases.

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Events/AxisEventData.h"
#include "Engine/Events/BaseRaycaster.h"
#include "Engine/Events/EventHandlers.h"
#include "Engine/Events/EventSystem.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/Events/StandaloneInputModule.h"
#include "Engine/Input/InputTestFixture.h"
#include "Engine/Physics/Physics2D.h"

class EventRecorder : public Engine::Behaviour,
                      public Engine::IPointerEnterHandler,
                      public Engine::IPointerExitHandler,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IPointerClickHandler,
                      public Engine::IInitializePotentialDragHandler,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler,
                      public Engine::IDropHandler,
                      public Engine::IScrollHandler,
                      public Engine::ISelectHandler,
                      public Engine::IDeselectHandler,
                      public Engine::IMoveHandler,
                      public Engine::ISubmitHandler,
                      public Engine::ICancelHandler {
    ENGINE_TYPE(EventRecorder, "Tests.EventRecorder", Engine::Behaviour)
public:
    // Static, so that other handler classes can append to it and the order across objects is kept
    // in one sequence. It outlives a test, which is why the fixture clears it in SetUp and
    // TearDown.
    static inline std::vector<std::string> calls;
    /// Recorded instead of the object's name when set (to tell two recorders on one object apart).
    std::string label;
    /// From the last click seen.
    static inline int lastClickCount = 0;
    // Holds the value until another recorder sees a click, so a test should read it only after a
    // click of its own.
    static inline bool lastDragging = false;

    void OnPointerEnter(Engine::PointerEventData&) override { Record("Enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { Record("Exit"); }
    void OnPointerDown(Engine::PointerEventData&) override { Record("Down"); }
    void OnPointerUp(Engine::PointerEventData&) override { Record("Up"); }
    void OnPointerClick(Engine::PointerEventData& e) override {
        // Copied at the time of the call, so a test can check these values after the event data
        // has moved on to another state.
        lastClickCount = e.clickCount;
        lastDragging = e.dragging;
        Record("Click");
    }
    void OnInitializePotentialDrag(Engine::PointerEventData&) override { Record("InitDrag"); }
    void OnBeginDrag(Engine::PointerEventData&) override { Record("BeginDrag"); }
    void OnDrag(Engine::PointerEventData&) override { Record("Drag"); }
    void OnEndDrag(Engine::PointerEventData&) override { Record("EndDrag"); }
    void OnDrop(Engine::PointerEventData&) override { Record("Drop"); }
    void OnScroll(Engine::PointerEventData&) override { Record("Scroll"); }
    void OnSelect(Engine::BaseEventData&) override { Record("Select"); }
    void OnDeselect(Engine::BaseEventData&) override { Record("Deselect"); }
    // The direction's name is joined to the word, so a move to the right on object A is recorded
    // as "A.MoveRight".
    void OnMove(Engine::AxisEventData& e) override { Record(std::string("Move") + std::string(Engine::EnumName(e.moveDir))); }
    void OnSubmit(Engine::BaseEventData&) override { Record("Submit"); }
    void OnCancel(Engine::BaseEventData&) override { Record("Cancel"); }

private:
    // A label replaces the object's name: on object A a click gives "A.Click", but with the label
    // "first" it gives "first.Click".
    void Record(const std::string& what) { calls.push_back((label.empty() ? name() : label) + "." + what); }
};

/// Only a click handler: for objects that must not take drags or presses.
class ClickOnly : public Engine::Behaviour, public Engine::IPointerClickHandler {
    ENGINE_TYPE(ClickOnly, "Tests.ClickOnly", Engine::Behaviour)
public:
    void OnPointerClick(Engine::PointerEventData&) override { EventRecorder::calls.push_back(name() + ".Click"); }
};

class ScreenRectRaycaster : public Engine::BaseRaycaster {
    ENGINE_TYPE(ScreenRectRaycaster, "Tests.ScreenRectRaycaster", Engine::BaseRaycaster)
public:
    // Order matters: the index of an entry becomes its depth in Raycast. Entries are held by Ref
    // and checked for null at each raycast.
    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, Engine::Rect>> targets;

    // Hits are tested directly in screen pixels, so there is no camera to report.
    Engine::Camera* eventCamera() const override { return nullptr; }
    void Raycast(const Engine::PointerEventData& e, std::vector<Engine::RaycastResult>& results) override {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            Engine::SceneObject* target = targets[i].first.Get();
            // Passes over targets that are gone, inactive themselves or under an inactive parent,
            // or whose rectangle does not hold the pointer.
            if (!target || !target->activeInHierarchy() || !targets[i].second.Contains(e.position)) continue;
            Engine::RaycastResult hit;
            hit.gameObject = target;
            hit.module = this;
            // The place in the target list stands in for drawing depth, so of two overlapping
            // targets the one added later has the higher depth.
            hit.depth = static_cast<int>(i);
            // Taken before the push, so it equals the position this hit gets in the list, counting
            // hits that were already there.
            hit.index = static_cast<int>(results.size());
            hit.screenPosition = e.position;
            results.push_back(hit);
        }
    }
};

class EventsTestFixture : public InputTestFixture {
protected:
    // The input fixture is set up first; clearing afterwards drops anything recorded up to that
    // point.
    void SetUp() override {
        InputTestFixture::SetUp();
        EventRecorder::calls.clear();
    }
    // The input fixture is torn down before the event and physics state is reset. The list is
    // cleared last, so calls recorded during those steps do not remain in it.
    void TearDown() override {
        InputTestFixture::TearDown();
        Engine::EventSystem::Reset();
        Engine::BaseRaycaster::Reset();
        Engine::Physics2D::Reset();
        EventRecorder::calls.clear();
    }

    /// An event system with a standalone module and a screen-rect raycaster.
    Engine::EventSystem* MakeEventSystem() {
        Engine::SceneObject* object = Engine::SceneObject::Create("EventSystem");
        // The three components share one object, and the fixture keeps plain pointers to them that
        // it does not delete.
        system = object->AddComponent<Engine::EventSystem>();
        module = object->AddComponent<Engine::StandaloneInputModule>();
        raycaster = object->AddComponent<ScreenRectRaycaster>();
        return system;
    }
    /// An object with a recorder, hit inside `rect` (screen pixels), under `parent` if given.
    Engine::SceneObject* Target(const std::string& name, Engine::Rect rect, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        // The parent matters for active state and for how events travel up, not for hits: the
        // rectangle is in screen pixels and does not follow the transform.
        if (parent) object->transform()->SetParent(parent->transform());
        object->AddComponent<EventRecorder>();
        // Needs MakeEventSystem to have run, since the raycaster pointer is null before it. Later
        // calls to Target give objects that lie above earlier ones.
        raycaster->targets.emplace_back(object, rect);
        return object;
    }

    // The move is only queued; the frame that follows is what delivers it to the module.
    static void MoveTo(float x, float y) {
        Engine::Input::QueueMouseMove({x, y});
        Frames(1);
    }
    // A press gets a frame to itself, so a following Release is seen as a separate change. Button
    // 0 is the left one and button 1 the right one.
    static void Press(int button = 0) {
        Engine::Input::QueueMouseButton(button, true);
        Frames(1);
    }
    static void Release(int button = 0) {
        Engine::Input::QueueMouseButton(button, false);
        Frames(1);
    }
    // The exchange returns the old list and leaves an empty one. Call it without using the result
    // to drop calls that a test's preparation caused.
    static std::vector<std::string> TakeCalls() { return std::exchange(EventRecorder::calls, {}); }

    // These three stay null until MakeEventSystem has run.
    Engine::EventSystem* system = nullptr;
    Engine::StandaloneInputModule* module = nullptr;
    ScreenRectRaycaster* raycaster = nullptr;
};
