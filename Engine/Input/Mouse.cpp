/*
 * Mirrors the polled pointer, wheel and buttons of Input into controls, and queues values the
 * other way through Enqueue. A warp writes the position control at once and queues the same move
 * on Input. Until Input catches up, Refresh holds the warped position back from being overwritten
 * by the old one.
 */
#include "Engine/Input/Mouse.h"

#include "Engine/Input/Input.h"
#include "Engine/Input/InputSystem.h"

namespace Engine {
namespace {

Mouse* g_current = nullptr;

}  // namespace

Mouse::Mouse()
    : InputDevice("Mouse"),
      position(AddVector2("position", nullptr, {"Point"})),
      delta(AddVector2("delta")),
      scroll(AddStick("scroll")),
      leftButton(AddButton("leftButton", nullptr, {"PrimaryAction"})),
      rightButton(AddButton("rightButton", nullptr, {"SecondaryAction"})),
      middleButton(AddButton("middleButton")),
      backButton(AddButton("backButton")),
      forwardButton(AddButton("forwardButton")) {}

Mouse::~Mouse() {
    if (g_current == this) g_current = nullptr;
}

Mouse* Mouse::current() {
    InputSystem::devices();
    return g_current;
}

void Mouse::WarpCursorPosition(Vector2 to) {
    position.SetVector2(to);
    m_warpTarget = to;
    // With 2, the first refresh that still sees the old position keeps the warp and lowers the
    // count to 1. The second lowers it to 0 and accepts whatever Input reports. Seeing the target
    // earlier ends the wait at once.
    m_warpUpdates = 2;
    Input::QueueMouseMove(to);
    InputSystem::RequestPointerWarp(to);
}

void Mouse::Refresh() {
    const Vector3 legacy = Input::mousePosition();
    const Vector2 now(legacy.x, legacy.y);
    const Vector2 before = position.ReadVector2FromPreviousFrame();
    // The legacy state takes a warp at the next frame (or, behind a button change, the one
    // after); until then the warp stands.
    if (m_warpUpdates > 0 && (now == m_warpTarget || --m_warpUpdates == 0)) m_warpUpdates = 0;
    if (m_warpUpdates == 0) position.SetVector2(now);
    // Delta comes from the position control, not from Input, so while a warp stands it is measured
    // to the warp target.
    delta.SetVector2(position.ReadVector2() - before);
    scroll.SetVector2(Input::mouseScrollDelta());
    // The order is the button index used by Input: 0 left, 1 right, 2 middle, 3 back, 4 forward.
    // Enqueue must list them in the same order, or a queued button would come back as another one.
    InputControl* buttons[] = {&leftButton, &rightButton, &middleButton, &backButton, &forwardButton};
    for (int i = 0; i < Input::kMouseButtonCount; ++i) {
        // A button pressed and released within the frame still shows, for this frame.
        buttons[i]->SetValue(Input::GetMouseButton(i) || Input::GetMouseButtonDown(i) ? 1.0f : 0.0f);
    }
    for (InputControl* control : children()) {
        if (control->changedThisFrame()) {
            NoteChanged();
            break;
        }
    }
}

bool Mouse::Enqueue(InputControl& control, Vector2 value) {
    if (&control == &position) {
        Input::QueueMouseMove(value);
        return true;
    }
    if (&control == &scroll) {
        Input::QueueScroll(value);
        return true;
    }
    InputControl* buttons[] = {&leftButton, &rightButton, &middleButton, &backButton, &forwardButton};
    for (int i = 0; i < Input::kMouseButtonCount; ++i) {
        if (buttons[i] != &control) continue;
        Input::QueueMouseButton(i, value.x >= control.pressPoint);
        return true;
    }
    // Delta ends up here: it is derived from the position and cannot be queued.
    return false;
}

void Mouse::MakeCurrent() { g_current = this; }

void Mouse::OnRemoved() {
    if (g_current == this) g_current = InputSystem::GetDevice<Mouse>();
}

}  // namespace Engine
