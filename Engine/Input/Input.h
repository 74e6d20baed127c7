#pragma once
// Input: legacy polling of mouse, touches and keys, and the queue that feeds it.
//
// Drivers and input scripts never write the state directly: they queue events (Queue*), and the
// queue is applied at the start of the Input frame phase (Install adds that handler), so every
// hook of a frame sees the same state. Edges ("Down"/"Up" this frame) last one frame. A press and
// a release of one key or button queued in the same frame are both seen (Down and Up true, held
// false); anything that cannot show in one frame — a key pressed again after its release, a mouse
// move after a button changed, a second phase change of one finger — waits, with every event
// queued after it, for the next frame, so the order of events is never lost.
//
// Touches: a finger's first event begins it (phase Began, whatever was queued); it is Moved in a
// frame it moved, Stationary in a frame it did not, and Ended or Canceled in its last frame; it is
// gone the frame after. deltaPosition is the movement since the previous frame.
//
// inputString holds the text queued this frame; as the legacy interface does, a press of
// Backspace adds '\b' and a press of Return or KeypadEnter adds '\n'.
//
// Mouse buttons: 0 left, 1 right, 2 middle, 3 back, 4 forward; other indexes read false.
// Screen coordinates are pixels, origin at the bottom-left of the window, y up. Main thread only.

#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Input/Touch.h"

namespace Engine {

struct Input {
    static inline constexpr int kMouseButtonCount = 5;

    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Wheel movement this frame (y > 0 away from the user); zero in a frame without scrolling.
    static Vector2 mouseScrollDelta();
    /// Whether a mouse is attached; the event system reads the mouse only when true.
    static inline bool mousePresent = true;

    static int touchCount();
    /// Throws std::out_of_range for an index outside [0, touchCount()).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Any key or mouse button held / pressed this frame.
    static bool anyKey();
    static bool anyKeyDown();
    static const std::string& inputString();

    // The feed. Safe to call at any time on the main thread; applied at the next Input phase.
    static void QueueMouseMove(Vector2 position);
    static void QueueMouseButton(int button, bool down);
    static void QueueScroll(Vector2 delta);
    /// Began starts a finger (a repeated Began of a live finger is a move); Ended/Canceled end it;
    /// an event for a finger that is not down begins it.
    static void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void QueueKey(KeyCode key, bool down);
    static void QueueText(const std::string& utf8);

    /// Adds the Input-phase handler that applies the queue; later calls do nothing.
    static void Install();
    /// Applies the queue as the Input phase does (for code that runs frames by hand).
    static void BeginFrame();
    /// Drops the queue and every held key, button and touch; the phase handler stays.
    static void Reset();
};

}  // namespace Engine
