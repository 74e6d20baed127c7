/*
 * Turns queued mouse, touch, key and text events into the state that game code polls during a
 * frame. The Queue* calls only append to a deque; BeginFrame clears the previous frame's edges,
 * feeds events to Apply in order and stops at the first one that has to wait. All of this state
 * but mousePresent sits in one static InputState, which the getters read without changing. Queued
 * events take effect only when BeginFrame runs, either through the handler that Install adds or by
 * a direct call.
 */
#include "Engine/Input/Input.h"

#include <array>
#include <deque>
#include <stdexcept>

#include "Engine/Time/FrameLoop.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace {

// The number of listed names is also the array size, so a key works only while its numeric value
// is below this count; gaps in the numbering would push keys out of range.
constexpr int kKeyCount = static_cast<int>(EnumTraits<KeyCode>::entries.size());
// A new touch this soon and this near after the last one lifted counts as another tap.
constexpr float kMultiTapTime = 0.3f;
constexpr float kMultiTapDistance = 30.0f;

// One shape serves all kinds, and each kind fills only the fields it uses. Queue initialises it by
// position, so the order of the members matters.
struct QueuedEvent {
    enum class Kind { MouseMove, MouseButton, Scroll, Touch, Key, Text } kind;
    Vector2 vector;
    int index = 0;  ///< mouse button, finger id or key
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    std::string text;
};

/// Held state and this frame's edges of a set of buttons.
template <int N>
struct Buttons {
    std::array<bool, N> held{}, down{}, up{};

    void ClearEdges() {
        down.fill(false);
        up.fill(false);
    }
    /// False when the change cannot show in this frame any more (it was released already).
    bool Apply(int i, bool press, bool& changed) {
        // Only an earlier release blocks. Press then release fits in one frame (down and up true,
        // held false); a second press finds up set and waits, since the arrays cannot show two
        // presses.
        if (up[i]) return false;
        changed = held[i] != press;
        // A repeat of the present state is consumed without an edge, so repeated press events for
        // a held key do not raise down again.
        if (!changed) return true;
        held[i] = press;
        (press ? down : up)[i] = true;
        return true;
    }
    bool Any(const std::array<bool, N>& set) const {
        for (bool b : set)
            if (b) return true;
        return false;
    }
};

struct TouchSlot {
    Touch touch;
    bool changed = false;  ///< already had its one phase change this frame
};

struct InputState {
    std::deque<QueuedEvent> queue;
    Vector2 mouse;
    Buttons<Input::kMouseButtonCount> mouseButtons;
    bool mouseButtonChanged = false;
    Vector2 scroll;
    Buttons<kKeyCount> keys;
    std::string text;
    // slots carries the fingers and their bookkeeping from frame to frame; touches is the plain
    // copy handed to callers, rebuilt by BeginFrame.
    std::vector<TouchSlot> slots;
    std::vector<Touch> touches;
    Vector2 lastTapPosition;
    // Far enough in the past that the first touch is not taken for a repeated tap.
    float lastTapTime = -1000.0f;
    int lastTapCount = 0;
    bool installed = false;
};

InputState& S() {
    static InputState state;
    return state;
}

// Key value 0 is refused as well, so its events are dropped and its getters read false.
bool ValidKey(int key) { return key > 0 && key < kKeyCount; }

Touch NewTouch(int fingerId, Vector2 position) {
    InputState& s = S();
    Touch touch;
    touch.fingerId = fingerId;
    touch.position = position;
    touch.phase = TouchPhase::Began;
    // Both limits must hold. After a first tap lifted at 10.0 s, a touch at 10.2 s and 20 pixels
    // away gets tapCount 2; at 10.5 s it would start again at 1.
    const bool again = Time::unscaledTime - s.lastTapTime <= kMultiTapTime &&
                       Vector2::Distance(position, s.lastTapPosition) <= kMultiTapDistance;
    touch.tapCount = again ? s.lastTapCount + 1 : 1;
    return touch;
}

bool ApplyTouch(const QueuedEvent& e) {
    InputState& s = S();
    TouchSlot* slot = nullptr;
    for (TouchSlot& t : s.slots)
        if (t.touch.fingerId == e.index) slot = &t;
    if (!slot) {
        // Marked as changed at once, so a move or lift queued in the same frame waits and Began
        // stays visible for one frame.
        s.slots.push_back({NewTouch(e.index, e.vector), true});
        return true;
    }
    Touch& touch = slot->touch;
    const bool ending = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
    if (slot->changed) {
        // Moves within a frame merge; anything else is the next frame's change.
        if (ending || touch.phase != TouchPhase::Moved) return false;
    } else if (!ending && e.vector == touch.position) {
        // An event that moves nothing leaves the finger Stationary and still free to take a change
        // later in this frame.
        return true;
    }
    // Has to come before position is overwritten. Merged moves add up: from x 10 to 14 and then to
    // 20 gives 4 + 6 = 10 for the frame.
    touch.deltaPosition += Vector2(e.vector - touch.position);
    touch.position = e.vector;
    touch.phase = ending ? e.phase : TouchPhase::Moved;
    slot->changed = true;
    if (ending) {
        s.lastTapPosition = touch.position;
        s.lastTapTime = Time::unscaledTime;
        s.lastTapCount = touch.tapCount;
    }
    return true;
}

/// Applies one event; false when it has to wait for the next frame.
bool Apply(const QueuedEvent& e) {
    InputState& s = S();
    bool changed = false;
    switch (e.kind) {
    case QueuedEvent::Kind::MouseMove:
        // Holding the move back keeps the position at which the button changed. Move to (50, 50),
        // press, move to (80, 50): this frame shows the press at (50, 50), the next one the new
        // position.
        if (s.mouseButtonChanged) return false;
        s.mouse = e.vector;
        return true;
    case QueuedEvent::Kind::MouseButton:
        // An event with a bad index counts as applied and is dropped; returning false would leave
        // it at the head of the queue and block everything behind it for good.
        if (e.index < 0 || e.index >= Input::kMouseButtonCount) return true;
        if (!s.mouseButtons.Apply(e.index, e.down, changed)) return false;
        // Or-ed in, so a later repeat that changes nothing does not erase an earlier change in the
        // same frame.
        s.mouseButtonChanged |= changed;
        return true;
    case QueuedEvent::Kind::Scroll:
        s.scroll += e.vector;
        return true;
    case QueuedEvent::Kind::Touch:
        return ApplyTouch(e);
    case QueuedEvent::Kind::Key:
        if (!ValidKey(e.index)) return true;
        if (!s.keys.Apply(e.index, e.down, changed)) return false;
        // Only a real change to pressed adds a character; a repeat for a key already held adds
        // none.
        if (changed && e.down) {
            const auto key = static_cast<KeyCode>(e.index);
            if (key == KeyCode::Backspace) s.text += '\b';
            if (key == KeyCode::Return || key == KeyCode::KeypadEnter) s.text += '\n';
        }
        return true;
    case QueuedEvent::Kind::Text:
        s.text += e.text;
        return true;
    }
    return true;
}

void Queue(QueuedEvent::Kind kind, Vector2 vector, int index = 0, bool down = false,
           TouchPhase phase = TouchPhase::Began, std::string text = {}) {
    S().queue.push_back({kind, vector, index, down, phase, std::move(text)});
}

}  // namespace

Vector3 Input::mousePosition() { return Vector3(S().mouse.x, S().mouse.y, 0.0f); }

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kMouseButtonCount && S().mouseButtons.held[button];
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kMouseButtonCount && S().mouseButtons.down[button];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kMouseButtonCount && S().mouseButtons.up[button];
}
Vector2 Input::mouseScrollDelta() { return S().scroll; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " out of range");
    return S().touches[index];
}

// Refers to the live list, which BeginFrame clears and refills; copy it to keep the touches beyond
// the frame.
const std::vector<Touch>& Input::touches() { return S().touches; }

bool Input::GetKey(KeyCode key) { return ValidKey(static_cast<int>(key)) && S().keys.held[static_cast<int>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return ValidKey(static_cast<int>(key)) && S().keys.down[static_cast<int>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(static_cast<int>(key)) && S().keys.up[static_cast<int>(key)]; }

bool Input::anyKey() { return S().keys.Any(S().keys.held) || S().mouseButtons.Any(S().mouseButtons.held); }
bool Input::anyKeyDown() { return S().keys.Any(S().keys.down) || S().mouseButtons.Any(S().mouseButtons.down); }

const std::string& Input::inputString() { return S().text; }

void Input::QueueMouseMove(Vector2 position) { Queue(QueuedEvent::Kind::MouseMove, position); }
void Input::QueueMouseButton(int button, bool down) { Queue(QueuedEvent::Kind::MouseButton, {}, button, down); }
void Input::QueueScroll(Vector2 delta) { Queue(QueuedEvent::Kind::Scroll, delta); }
void Input::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
    Queue(QueuedEvent::Kind::Touch, position, fingerId, false, phase);
}
void Input::QueueKey(KeyCode key, bool down) { Queue(QueuedEvent::Kind::Key, {}, static_cast<int>(key), down); }
void Input::QueueText(const std::string& utf8) { Queue(QueuedEvent::Kind::Text, {}, 0, false, TouchPhase::Began, utf8); }

void Input::Install() {
    // A second handler would run BeginFrame twice in a frame, and the second run would clear the
    // edges set by the first.
    if (S().installed) return;
    S().installed = true;
    FrameLoop::AddPhaseHandler(FramePhase::Input, &Input::BeginFrame);
}

void Input::BeginFrame() {
    InputState& s = S();
    s.mouseButtons.ClearEdges();
    s.keys.ClearEdges();
    s.mouseButtonChanged = false;
    s.scroll = Vector2::zero();
    s.text.clear();
    // Finished fingers have had their last frame and must go before the loop below, which sets
    // each phase to Stationary and would turn them back into live touches.
    std::erase_if(s.slots, [](const TouchSlot& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (TouchSlot& t : s.slots) {
        t.changed = false;
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = Vector2::zero();
    }
    // Counts the applied events first and erases them in one go, so Apply's reference into the
    // queue stays valid. The event that stopped the loop becomes the new head.
    std::size_t applied = 0;
    while (applied < s.queue.size() && Apply(s.queue[applied])) ++applied;
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(applied));
    // Built after the queue is applied, so callers see this frame's phases, including fingers that
    // have just ended.
    s.touches.clear();
    for (const TouchSlot& t : s.slots) s.touches.push_back(t.touch);
}

void Input::Reset() {
    // The flag has to survive the wipe because the handler stays in the frame loop; losing it
    // would let Install add another.
    const bool installed = S().installed;
    S() = InputState();
    S().installed = installed;
    // Lives outside InputState, so the assignment above does not restore it.
    mousePresent = true;
}

}  // namespace Engine
