#pragma once
// InputManager: the current mouse, keyboard and touchscreen behind one static facade. Every query
// answers false, zero or nothing when its device is missing. Main thread only.

#include "Engine/Core/Math.h"

namespace Engine {
class InputAction;
class Keyboard;
class Mouse;
class PointerEventData;
class Touchscreen;
}  // namespace Engine

namespace QvTool {

struct InputManager {
    static Engine::Mouse* Mouse();
    static Engine::Keyboard* Keyboard();
    static Engine::Touchscreen* TouchScreen();

    /// HasMouseDown(), or any keyboard key held.
    static bool anyKey() { return HasAnyKey(); }
    static bool HasAnyKey();
    /// Any keyboard key went down this frame (the keyboard only).
    static bool anyKeyDown() { return HasAnyKeyDown(); }
    static bool HasAnyKeyDown();
    /// The left, right or middle button went down this frame.
    static bool HasMouseDown();
    /// The left, right or middle button is held.
    static bool HasMouse();
    /// 0 left, 1 right, 2 middle; any other index is false.
    static bool GetMouseButton(int index);
    static bool GetMouseButtonDown(int index);
    /// HasAnyKey() or a touch counted by touchCount().
    static bool HasAnyInput();
    /// Touches whose phase is neither None nor Ended (canceled ones count); 0 without a touchscreen.
    static int touchCount();

    /// (x, y, 0) in screen pixels from the bottom-left; zero without a mouse.
    static Engine::Vector3 mousePosition();
    /// Warps the pointer to (x, y): the next read returns it, and the window moves the system pointer.
    static void SetMousePosition(Engine::Vector3 position);

    /// The action's phase is performed / started (WasInPhaseThisFrame); false for nullptr.
    static bool IsPerformed(const Engine::InputAction* action);
    static bool IsStarted(const Engine::InputAction* action);
    /// True unless the mode is KeyboardMouse and the event's button is not the left one.
    static bool IsRepondPress(const Engine::PointerEventData& pointerEvent);
};

}  // namespace QvTool
