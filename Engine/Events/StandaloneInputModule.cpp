/*
 * Drives one frame of input: the selected object's update event, then touches or the mouse, then
 * keyboard navigation. Pointer work is handed to the inherited Process methods in a fixed order,
 * while navigation goes straight to the event system's selected object. Handlers run in the middle
 * of these steps and may destroy the module, so a Ref to itself is tested between them. Move
 * repeats are timed with three members that persist between frames.
 */
#include "Engine/Events/StandaloneInputModule.h"

#include "Engine/Core/Mathf.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Events/EventHandlers.h"
#include "Engine/Events/EventSystem.h"
#include "Engine/Events/ExecuteEvents.h"
#include "Engine/Input/Input.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace {

// Opposite keys cancel to 0, and two keys for the same side still give 1: Left with A is -1, not
// -2.
float Axis(KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) {
    float value = 0;
    if (Input::GetKey(negative) || Input::GetKey(negativeAlt)) value -= 1;
    if (Input::GetKey(positive) || Input::GetKey(positiveAlt)) value += 1;
    return value;
}

}  // namespace

StandaloneInputModule::StandaloneInputModule()
    : navigationSource(&StandaloneInputModule::KeyboardMoveVector),
      submitSource(&StandaloneInputModule::KeyboardSubmitDown),
      cancelSource(&StandaloneInputModule::KeyboardCancelDown) {}

Vector2 StandaloneInputModule::KeyboardMoveVector() {
    return {Axis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D),
            Axis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W)};
}

bool StandaloneInputModule::KeyboardSubmitDown() {
    return Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
}

bool StandaloneInputModule::KeyboardCancelDown() { return Input::GetKeyDown(KeyCode::Escape); }

// Keeps a selection that still exists and otherwise falls back to the event system's first object,
// so navigation has a place to start.
void StandaloneInputModule::ActivateModule() {
    EventSystem* system = eventSystem();
    if (!system) return;
    SceneObject* toSelect = system->currentSelectedGameObject();
    if (!toSelect) toSelect = system->firstSelectedGameObject.Get();
    system->SetSelectedGameObject(toSelect, &GetBaseEventData());
}

void StandaloneInputModule::Process() {
    // Handlers may destroy this module; each step checks before going on.
    const Ref<StandaloneInputModule> self(this);
    bool usedEvent = SendUpdateEventToSelectedObject();
    if (!self) return;
    // Touch goes first and any touch suppresses the mouse for this frame. The self test sits
    // between the two because touch handlers may have destroyed the module.
    if (!ProcessTouchEvents() && self && Input::mousePresent) ProcessMouseEvent();
    if (!self) return;
    const EventSystem* system = eventSystem();
    if (!system || !system->sendNavigationEvents) return;
    // A used update event blocks both move and submit, and a used move blocks submit, so one
    // frame's input is not acted on twice.
    if (!usedEvent) usedEvent = SendMoveEventToSelectedObject();
    if (!usedEvent && self) SendSubmitEventToSelectedObject();
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* system = eventSystem();
    SceneObject* selected = system ? system->currentSelectedGameObject() : nullptr;
    if (!selected) return false;
    BaseEventData& data = GetBaseEventData();
    ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    return data.used;
}

Vector2 StandaloneInputModule::RawMoveVector() const {
    // An empty source is allowed and reads as no movement; calling an empty std::function would
    // throw.
    return navigationSource ? navigationSource() : Vector2::zero();
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    const float time = Time::unscaledTime;
    const Vector2 movement = RawMoveVector();
    if (Mathf::Approximately(movement.x, 0.0f) && Mathf::Approximately(movement.y, 0.0f)) {
        // Releasing the direction resets the count, so the next press moves at once instead of
        // waiting out the previous step.
        m_consecutiveMoveCount = 0;
        return false;
    }
    const bool similarDir = Vector2::Dot(movement, m_lastMoveVector) > 0;
    // The second step in one direction waits for the repeat delay; later ones (and turns of at
    // least 90 degrees) come at the repeat rate.
    const float wait = similarDir && m_consecutiveMoveCount == 1 ? repeatDelay : 1.0f / inputActionsPerSecond;
    if (m_consecutiveMoveCount > 0 && time <= m_prevActionTime + wait) return false;

    AxisEventData& data = GetAxisEventData(movement.x, movement.y, 0.6f);
    // Movement that resolves to no direction counts as released, and the repeat starts afresh.
    if (data.moveDir == MoveDirection::None) {
        m_consecutiveMoveCount = 0;
        return false;
    }
    EventSystem* system = eventSystem();
    // A turn restarts the count, which becomes 1 below, so the next step in the new direction
    // waits for repeatDelay again.
    if (!similarDir) m_consecutiveMoveCount = 0;
    ++m_consecutiveMoveCount;
    // The repeat state is stored before the handler runs, so no member is written after a call
    // that may destroy the module.
    m_prevActionTime = time;
    m_lastMoveVector = movement;
    ExecuteEvents::Execute(system ? system->currentSelectedGameObject() : nullptr, data, &IMoveHandler::OnMove);
    return data.used;
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    EventSystem* system = eventSystem();
    SceneObject* selected = system ? system->currentSelectedGameObject() : nullptr;
    if (!selected) return false;
    // Both sources are read before either handler runs, so a submit handler cannot change whether
    // cancel is sent.
    const bool submit = submitSource && submitSource();
    const bool cancel = cancelSource && cancelSource();
    BaseEventData& data = GetBaseEventData();
    // The submit handler may destroy the object; the Ref then gives nullptr to the cancel call
    // instead of a dangling pointer.
    const Ref<SceneObject> target(selected);
    if (submit) ExecuteEvents::Execute(target.Get(), data, &ISubmitHandler::OnSubmit);
    if (cancel) ExecuteEvents::Execute(target.Get(), data, &ICancelHandler::OnCancel);
    return data.used;
}

bool StandaloneInputModule::ProcessTouchEvents() {
    const Ref<StandaloneInputModule> self(this);
    // A local copy keeps the loop independent of what handlers do to the input state.
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& touch : touches) {
        if (!self) return true;
        bool pressed = false;
        bool released = false;
        const std::shared_ptr<PointerEventData> data = GetTouchPointerEventData(touch, pressed, released);
        if (pressed) {
            // A finger arrives where it presses: enter first, then down.
            ProcessMove(*data);
            ProcessPress(*data);
        }
        if (!self) return true;
        if (released) {
            ProcessRelease(*data, false);
            // Removed only after the release has used the data. A later touch with the same finger
            // id then starts as a new pointer.
            if (self) RemovePointerData(touch.fingerId);
        } else {
            ProcessMove(*data);
            ProcessDrag(*data);
        }
    }
    return !touches.empty();
}

void StandaloneInputModule::ProcessMouseEvent() {
    const Ref<StandaloneInputModule> self(this);
    // This local state shares ownership of the three data objects, so the reference to the left
    // one stays valid even if a handler clears the module's map.
    const MouseState mouse = GetMousePointerEventData();
    PointerEventData& left = *mouse.left.data;

    // Press runs before release, so a button that did both in one frame still gives down, up and
    // click in order.
    const auto press = [&](const ButtonState& button) {
        if (self && button.PressedThisFrame()) ProcessPress(*button.data);
        if (self && button.ReleasedThisFrame()) ProcessRelease(*button.data, true);
    };
    press(mouse.left);
    // Hover moves with the left pointer here; the other two take its pointerEnter by copy when the
    // mouse is read.
    if (self) ProcessMove(left);
    if (self) ProcessDrag(left);
    press(mouse.right);
    if (self) ProcessDrag(*mouse.right.data);
    press(mouse.middle);
    if (self) ProcessDrag(*mouse.middle.data);

    if (self && !Mathf::Approximately(left.scrollDelta.sqrMagnitude(), 0.0f)) {
        // Finding the handler first makes the event start at an object that can scroll, rather
        // than at the one under the mouse.
        SceneObject* handler = ExecuteEvents::GetEventHandler<IScrollHandler>(left.pointerCurrentRaycast.gameObject.Get());
        ExecuteEvents::ExecuteHierarchy(handler, left, &IScrollHandler::OnScroll);
    }
}

// Registers the two timing values only; the three source functions are set from code.
void StandaloneInputModule::Reflect(Reflector<StandaloneInputModule>& r) {
    r.Field("inputActionsPerSecond", &StandaloneInputModule::inputActionsPerSecond)
        .Field("repeatDelay", &StandaloneInputModule::repeatDelay);
}

}  // namespace Engine
