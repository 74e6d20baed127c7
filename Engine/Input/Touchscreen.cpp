/*
 * Maps the touches Input reports onto fixed slots and derives taps and a primary touch from them.
 * Each Refresh first frees the slots whose touch ended last time, then matches reported fingers to
 * slots, cancels fingers that are no longer reported, and last copies the primary finger's slot to
 * primaryTouch and the pointer controls. m_fingers ties slots to finger ids between refreshes, and
 * m_primaryFinger holds an id, not a slot number.
 */
#include "Engine/Input/Touchscreen.h"

#include <algorithm>

#include "Engine/Input/Input.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace {

Touchscreen* g_current = nullptr;

// A plain cast would be off by one, because InputTouchPhase starts with None: Began is 0 in one
// enum and 1 in the other.
InputTouchPhase PhaseOf(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return InputTouchPhase::Began;
        case TouchPhase::Moved: return InputTouchPhase::Moved;
        case TouchPhase::Stationary: return InputTouchPhase::Stationary;
        case TouchPhase::Ended: return InputTouchPhase::Ended;
        case TouchPhase::Canceled: return InputTouchPhase::Canceled;
    }
    return InputTouchPhase::None;
}

void SetPhase(TouchControl& touch, InputTouchPhase phase) { touch.phaseControl.SetValue(static_cast<float>(phase)); }

void Clear(TouchControl& touch) {
    // Zero is None for the phase part, so this also marks the slot as empty.
    for (InputControl* part : touch.children()) part->SetVector2(Vector2());
    touch.startTime = 0.0;
}

// Both touches have the same parts in the same order.
void Copy(const TouchControl& from, TouchControl& to) {
    for (std::size_t i = 0; i < from.children().size(); ++i) {
        const InputControl& source = *from.children()[i];
        if (source.type() == InputControlType::Vector2) to.children()[i]->SetVector2(source.ReadVector2());
        else to.children()[i]->SetValue(source.ReadValue());
    }
    to.startTime = from.startTime;
}

}  // namespace

Touchscreen::Touchscreen()
    : InputDevice("Touchscreen"),
      primaryTouch(Add<TouchControl>("primaryTouch")),
      position(AddVector2("position", nullptr, {"Point"})),
      delta(AddVector2("delta")),
      press(AddButton("press", nullptr, {"PrimaryAction"})) {
    for (int i = 0; i < kTouchCount; ++i) m_touches[i] = &Add<TouchControl>("touch" + std::to_string(i));
    // Free slots are marked -1 because 0 is a finger id that can hold a slot.
    m_fingers.fill(-1);
}

Touchscreen::~Touchscreen() {
    if (g_current == this) g_current = nullptr;
}

Touchscreen* Touchscreen::current() {
    InputSystem::devices();
    return g_current;
}

void Touchscreen::Refresh() {
    // Slots that showed their touch's end last frame are free now; taps last one frame.
    bool anyDown = false;
    for (int i = 0; i < kTouchCount; ++i) {
        TouchControl& touch = *m_touches[i];
        // The finger id outlives the touch by one refresh so that Ended or Canceled can be seen.
        // Freeing comes before matching, so a finger id that is used again starts as a new touch.
        if (m_fingers[i] >= 0 && !touch.isInProgress()) {
            // The primary id must be compared before the slot's id is overwritten.
            if (m_fingers[i] == m_primaryFinger) m_primaryFinger = -1;
            m_fingers[i] = -1;
            Clear(touch);
        }
        touch.tap.SetValue(0.0f);
        anyDown |= m_fingers[i] >= 0;
    }
    std::array<bool, kTouchCount> seen{};
    for (const Touch& legacy : Input::touches()) {
        int slot = static_cast<int>(std::find(m_fingers.begin(), m_fingers.end(), legacy.fingerId) - m_fingers.begin());
        if (slot == kTouchCount) {
            // Finger 3 takes slot 3 if it is free. Finger 12, or finger 3 when slot 3 is taken,
            // gets the lowest free slot. With all ten taken, the touch is skipped for this
            // refresh.
            const bool ownFree = legacy.fingerId >= 0 && legacy.fingerId < kTouchCount && m_fingers[legacy.fingerId] < 0;
            slot = ownFree ? legacy.fingerId : static_cast<int>(std::find(m_fingers.begin(), m_fingers.end(), -1) - m_fingers.begin());
            if (slot == kTouchCount) continue;
            m_fingers[slot] = legacy.fingerId;
            TouchControl& fresh = *m_touches[slot];
            fresh.startPosition.SetVector2(legacy.position);
            fresh.startTime = Time::unscaledTimeAsDouble;
            fresh.touchId.SetValue(static_cast<float>(legacy.fingerId));
            // Of two fingers landing in the same refresh, the first one listed becomes primary. If
            // the primary lifts while another finger stays down, no finger is primary until a new
            // one lands with all slots free.
            if (!anyDown && m_primaryFinger < 0) m_primaryFinger = legacy.fingerId;
            anyDown = true;
        }
        seen[slot] = true;
        TouchControl& touch = *m_touches[slot];
        const InputTouchPhase phase = PhaseOf(legacy.phase);
        SetPhase(touch, phase);
        touch.position.SetVector2(legacy.position);
        touch.delta.SetVector2(legacy.deltaPosition);
        touch.tapCount.SetValue(static_cast<float>(legacy.tapCount));
        // isInProgress reads the phase control, so the phase has to be set first.
        touch.press.SetValue(touch.isInProgress() ? 1.0f : 0.0f);
        // With the defaults, a touch of 0.15 seconds ending 6 pixels from its start is a tap, and
        // one ending 12 pixels away is not. Only the end point counts, not the path between.
        const bool quick = Time::unscaledTimeAsDouble - touch.startTime <= tapTime &&
                           Vector2::Distance(legacy.position, touch.startPosition.ReadVector2()) <= tapRadius;
        touch.tap.SetValue(phase == InputTouchPhase::Ended && quick ? 1.0f : 0.0f);
    }
    // A finger the legacy state dropped without an end (its reset) is canceled.
    for (int i = 0; i < kTouchCount; ++i) {
        // The slot keeps its finger id here, so the cancel shows until the next refresh frees it.
        if (m_fingers[i] < 0 || seen[i]) continue;
        SetPhase(*m_touches[i], InputTouchPhase::Canceled);
        m_touches[i]->press.SetValue(0.0f);
    }

    const auto primarySlot = std::find(m_fingers.begin(), m_fingers.end(), m_primaryFinger);
    // Without the test for a valid id, a primary of -1 would match the first free slot.
    if (m_primaryFinger >= 0 && primarySlot != m_fingers.end()) Copy(*m_touches[primarySlot - m_fingers.begin()], primaryTouch);
    else Clear(primaryTouch);
    // Without a touch the pointer stays where the last one was.
    if (m_primaryFinger >= 0) position.SetVector2(primaryTouch.position.ReadVector2());
    delta.SetVector2(primaryTouch.delta.ReadVector2());
    press.SetValue(primaryTouch.press.ReadValue());

    for (InputControl* control : allControls()) {
        if (control->changedThisFrame()) {
            NoteChanged();
            break;
        }
    }
}

bool Touchscreen::Enqueue(InputControl&, Vector2) { return false; }

void Touchscreen::MakeCurrent() { g_current = this; }

void Touchscreen::OnRemoved() {
    if (g_current == this) g_current = InputSystem::GetDevice<Touchscreen>();
}

}  // namespace Engine
