/*
 * Turns polled mouse and touch state into per-pointer event data, then into enter, exit, press,
 * click, drag and drop calls. The two reading methods refresh position, delta and the first
 * raycast hit; the Process methods act on that data and store in it what later frames need. A
 * press records its handlers, a drag may take the press away, and a release uses and clears both.
 * Data lives in a map by pointer id until it is removed or the selection is cleared.
 */
#include "Engine/Events/PointerInputModule.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Events/EventHandlers.h"
#include "Engine/Events/EventSystem.h"
#include "Engine/Events/ExecuteEvents.h"
#include "Engine/Input/Cursor.h"
#include "Engine/Input/Input.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace {

/// The right and middle buttons share the left button's position and hit.
void CopyFromTo(const PointerEventData& from, PointerEventData& to) {
    to.position = from.position;
    to.delta = from.delta;
    to.scrollDelta = from.scrollDelta;
    to.pointerCurrentRaycast = from.pointerCurrentRaycast;
    to.pointerEnter = from.pointerEnter;
}

// Compares squared lengths to avoid a square root. With threshold 10, a move of (6, 8) gives 36 +
// 64 = 100, which reaches 100 and starts the drag.
bool ShouldStartDrag(Vector2 pressPosition, Vector2 position, float threshold, bool useDragThreshold) {
    return !useDragThreshold || Vector2(pressPosition - position).sqrMagnitude() >= threshold * threshold;
}

}  // namespace

bool PointerInputModule::MouseState::AnyPressesThisFrame() const {
    return left.PressedThisFrame() || right.PressedThisFrame() || middle.PressedThisFrame();
}

bool PointerInputModule::MouseState::AnyReleasesThisFrame() const {
    return left.ReleasedThisFrame() || right.ReleasedThisFrame() || middle.ReleasedThisFrame();
}

// False means either that existing data was found or that nothing was created; in the second case
// data is emptied, so a caller passing create = false must test the pointer and not the result.
bool PointerInputModule::GetPointerData(int id, std::shared_ptr<PointerEventData>& data, bool create) {
    auto it = m_pointerData.find(id);
    if (it != m_pointerData.end()) {
        data = it->second;
        return false;
    }
    if (!create) {
        data.reset();
        return false;
    }
    data = std::make_shared<PointerEventData>(eventSystem());
    data->pointerId = id;
    m_pointerData[id] = data;
    return true;
}

void PointerInputModule::RemovePointerData(int id) { m_pointerData.erase(id); }

PointerEventData* PointerInputModule::GetLastPointerEventData(int pointerId) const {
    auto it = m_pointerData.find(pointerId);
    return it == m_pointerData.end() ? nullptr : it->second.get();
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetLastPointerEventData(pointerId);
    return data && data->pointerEnter;
}

PointerInputModule::FramePressState PointerInputModule::StateForMouseButton(int button) {
    const bool pressed = Input::GetMouseButtonDown(button);
    const bool released = Input::GetMouseButtonUp(button);
    // Both edges can fall in one frame, so this case is tested first; otherwise a fast click would
    // lose its release.
    if (pressed && released) return FramePressState::PressedAndReleased;
    if (pressed) return FramePressState::Pressed;
    if (released) return FramePressState::Released;
    return FramePressState::NotChanged;
}

PointerInputModule::MouseState PointerInputModule::GetMousePointerEventData() {
    std::shared_ptr<PointerEventData> left;
    const bool created = GetPointerData(kMouseLeftId, left, true);
    left->Reset();
    const Vector2 position(Input::mousePosition());
    // A new pointer starts where the mouse is, so its first delta is zero instead of a jump from
    // the default position.
    if (created) left->position = position;
    if (Cursor::lockState == CursorLockMode::Locked) {
        // A locked pointer has no place on the screen.
        left->position = Vector2(-1.0f, -1.0f);
        left->delta = Vector2::zero();
    } else {
        // The delta needs the previous position, so it is taken before the position is
        // overwritten.
        left->delta = position - left->position;
        left->position = position;
    }
    left->scrollDelta = Input::mouseScrollDelta();
    left->button = PointerEventData::InputButton::Left;
    // The raycast reads the position set above. The cache is a member reused between reads and is
    // emptied again once the first hit is taken.
    if (EventSystem* system = eventSystem()) system->RaycastAll(*left, m_raycastResultCache);
    left->pointerCurrentRaycast = FindFirstRaycast(m_raycastResultCache);
    m_raycastResultCache.clear();

    MouseState state;
    state.left = {left, StateForMouseButton(0)};
    // Each button has its own data, so presses, drags and click counts do not mix. The copy must
    // run after the left pointer is complete, so that one raycast serves all three.
    const auto follower = [&](int id, PointerEventData::InputButton button, int index) {
        std::shared_ptr<PointerEventData> data;
        GetPointerData(id, data, true);
        data->Reset();
        CopyFromTo(*left, *data);
        data->button = button;
        return ButtonState{data, StateForMouseButton(index)};
    };
    state.right = follower(kMouseRightId, PointerEventData::InputButton::Right, 1);
    state.middle = follower(kMouseMiddleId, PointerEventData::InputButton::Middle, 2);
    return state;
}

std::shared_ptr<PointerEventData> PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed,
                                                                               bool& released) {
    std::shared_ptr<PointerEventData> data;
    const bool created = GetPointerData(touch.fingerId, data, true);
    data->Reset();
    // A finger without stored data counts as pressed in whatever phase it is first seen, so later
    // steps have a press to work from.
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (created) data->position = touch.position;
    data->delta = pressed ? Vector2::zero() : Vector2(touch.position - data->position);
    data->position = touch.position;
    data->button = PointerEventData::InputButton::Left;
    if (touch.phase == TouchPhase::Canceled) {
        // A cancelled touch skips the raycast and drops its hit, so the release runs with no
        // object under the finger.
        data->pointerCurrentRaycast.Clear();
    } else {
        if (EventSystem* system = eventSystem()) system->RaycastAll(*data, m_raycastResultCache);
        data->pointerCurrentRaycast = FindFirstRaycast(m_raycastResultCache);
        m_raycastResultCache.clear();
    }
    return data;
}

void PointerInputModule::DeselectIfSelectionChanged(SceneObject* currentOverGo, BaseEventData& pointerEvent) {
    EventSystem* system = eventSystem();
    if (!system) return;
    // Compares the select handler found for the object, not the object itself, so pressing a child
    // of the selected control keeps the selection.
    SceneObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != system->currentSelectedGameObject()) system->SetSelectedGameObject(nullptr, &pointerEvent);
}

void PointerInputModule::ProcessPress(PointerEventData& e) {
    // Held as a Ref because the handlers called below may destroy the object.
    const Ref<SceneObject> over = e.pointerCurrentRaycast.gameObject;
    e.eligibleForClick = true;
    e.delta = Vector2::zero();
    e.dragging = false;
    // Restored on every press, before the initialize-potential-drag handler at the end gets its
    // chance to clear it.
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    // Runs before the down handler, so a selection made by that handler is not cleared again.
    DeselectIfSelectionChanged(over.Get(), e);

    Ref<SceneObject> pressed = ExecuteEvents::ExecuteHierarchy(over.Get(), e, &IPointerDownHandler::OnPointerDown);
    SceneObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
    // When no down handler took the event, the click handler stands in, so that the release and
    // the click count still have an object.
    if (!pressed) pressed = click;

    const float time = Time::unscaledTime;
    // Must come before SetPointerPress, which overwrites lastPress. Presses on one object at 1.0,
    // 1.2 and 1.6 s count 1, 2, 1: the gap of 0.2 s is below 0.3, the gap of 0.4 s is not.
    // clickTime moves with each press, so the gap is measured from the latest one.
    if (e.lastPress == pressed.Get()) e.clickCount = time - e.clickTime < kMultiClickTime ? e.clickCount + 1 : 1;
    else e.clickCount = 1;
    e.SetPointerPress(pressed.Get());
    e.rawPointerPress = over;
    e.pointerClick = click;
    e.clickTime = time;

    e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.Get());
    ExecuteEvents::Execute(e.pointerDrag.Get(), e, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void PointerInputModule::ProcessRelease(PointerEventData& e, bool rehover) {
    const Ref<SceneObject> over = e.pointerCurrentRaycast.gameObject;
    // The up event goes to the object that took the press, wherever the pointer is now; after a
    // drag took the press over, that object is already nullptr.
    ExecuteEvents::Execute(e.pointerPress(), e, &IPointerUpHandler::OnPointerUp);

    const Ref<SceneObject> click = e.pointerClick;
    if (click && click == ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get()) && e.eligibleForClick)
        ExecuteEvents::Execute(click.Get(), e, &IPointerClickHandler::OnPointerClick);
    // Drop comes before the state is cleared, so its handler can still read the dragged object
    // from pointerDrag.
    if (e.pointerDrag && e.dragging) ExecuteEvents::ExecuteHierarchy(over.Get(), e, &IDropHandler::OnDrop);

    e.eligibleForClick = false;
    // Moves the pressed object to lastPress, where the next ProcessPress looks for it.
    e.SetPointerPress(nullptr);
    e.rawPointerPress.Reset();
    e.pointerClick.Reset();
    // dragging and pointerDrag stay set while the end-drag handler runs and are cleared only
    // afterwards.
    if (e.pointerDrag && e.dragging) ExecuteEvents::Execute(e.pointerDrag.Get(), e, &IEndDragHandler::OnEndDrag);
    e.dragging = false;
    e.pointerDrag.Reset();

    if (!rehover) {
        HandlePointerExitAndEnter(e, nullptr);
    } else if (!(e.pointerEnter == over.Get())) {
        // The hover may have been held elsewhere by the drag; bring it to what is under the pointer.
        HandlePointerExitAndEnter(e, nullptr);
        HandlePointerExitAndEnter(e, over.Get());
    }
}

void PointerInputModule::ProcessMove(PointerEventData& e) {
    SceneObject* target = Cursor::lockState == CursorLockMode::Locked ? nullptr : e.pointerCurrentRaycast.gameObject.Get();
    HandlePointerExitAndEnter(e, target);
}

void PointerInputModule::ProcessDrag(PointerEventData& e) {
    // ProcessPress zeroes delta, so a drag cannot begin in the same pass as its press.
    if (!e.IsPointerMoving() || Cursor::lockState == CursorLockMode::Locked || !e.pointerDrag) return;
    const EventSystem* system = eventSystem();
    // Without an event system the threshold is 0, and the first movement starts the drag.
    const float threshold = system ? static_cast<float>(system->pixelDragThreshold) : 0.0f;
    if (!e.dragging && ShouldStartDrag(e.pressPosition, e.position, threshold, e.useDragThreshold)) {
        ExecuteEvents::Execute(e.pointerDrag.Get(), e, &IBeginDragHandler::OnBeginDrag);
        // Set after the begin handler returns, so that handler still sees dragging as false.
        // Control then falls through, and the first drag event follows in the same call.
        e.dragging = true;
    }
    if (!e.dragging) return;
    // A drag handler other than the pressed object takes the press over: no click follows.
    if (!(e.pointerDrag == e.pointerPress())) {
        ExecuteEvents::Execute(e.pointerPress(), e, &IPointerUpHandler::OnPointerUp);
        e.eligibleForClick = false;
        e.SetPointerPress(nullptr);
        e.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute(e.pointerDrag.Get(), e, &IDragHandler::OnDrag);
}

void PointerInputModule::ClearSelection() {
    // The map is moved out first: exit handlers may call back into this module, and changing the
    // map during the loop would invalidate the iteration. The local map keeps the data alive until
    // the end.
    auto pointers = std::move(m_pointerData);
    m_pointerData.clear();
    for (auto& [id, data] : pointers) HandlePointerExitAndEnter(*data, nullptr);
    if (EventSystem* system = eventSystem()) system->SetSelectedGameObject(nullptr, &GetBaseEventData());
}

void PointerInputModule::DeactivateModule() { ClearSelection(); }

}  // namespace Engine
