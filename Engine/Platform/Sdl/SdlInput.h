#pragma once
// SdlInput: turns SDL's input events into the engine's Input queue.
//
// Positions become screen pixels with the origin at the bottom-left (SDL's are window points from
// the top-left; the two differ by the window's pixel density). Touch positions arrive normalised
// and are scaled to the window. SDL's finger ids become small numbers, the lowest free one for
// each new finger, as touch screens report them. Mouse events that SDL makes up from touches are
// dropped, since the touches themselves are queued. Key repeats are dropped (a held key is one
// press); typed text comes through as text.
//
// Game controllers: a controller plugged in (SDL_CONTROLLERDEVICEADDED, also sent for those present
// at start) is opened and gets a Gamepad in InputSystem; its buttons and axes go to that gamepad's
// queue (sticks -1..1 with y up, triggers 0..1, raw); unplugged, its gamepad is removed and it is
// closed. ApplyRumble plays each gamepad's motor output on its controller. The system back key of
// phones does not exist on this platform; there, it would arrive as the escape key, whose usage is
// Back. Main thread only.

#include <cstdint>
#include <map>
#include <utility>

#include "Engine/Core/Math.h"

union SDL_Event;
struct SDL_Window;
struct _SDL_GameController;

namespace Engine {

class SdlInput {
public:
    /// The window's size in points (SDL's event units) and in pixels (the screen's units).
    void SetWindowSize(int pointsWidth, int pointsHeight, int pixelsWidth, int pixelsHeight);

    /// Queues what an input event carries; false when it is not an input event.
    bool Translate(const SDL_Event& event);

    /// Forgets the fingers that are down and where the mouse was (the window lost them).
    /// Controllers stay open.
    void Reset() {
        m_fingers.clear();
        m_mouseKnown = false;
    }

    /// Moves the system pointer to `pixel` (screen pixels from the bottom-left) in `window`.
    void WarpPointer(SDL_Window* window, Vector2 pixel);

    /// Sends each open controller its gamepad's motor output when it changed, and again before
    /// the last one runs out while it is not zero. Needs the game controller subsystem.
    void ApplyRumble();
    /// Removes the gamepads of the open controllers and closes them; a repeat call does nothing.
    void CloseControllers();
    /// Open controllers (tests).
    std::size_t controllerCount() const { return m_controllers.size(); }

private:
    float PixelX(float pointX) const { return pointX * m_scaleX; }
    float PixelY(float pointY) const { return static_cast<float>(m_pixelsHeight) - pointY * m_scaleY; }
    void MoveMouse(Vector2 position);
    int FingerId(std::int64_t touchId, std::int64_t fingerId, bool ending);
    void OpenController(int deviceIndex);
    void CloseController(std::int32_t instanceId);

    struct Controller {
        _SDL_GameController* handle = nullptr;
        int deviceId = 0;  ///< its Gamepad's; looked up each time, so a gamepad removed by others is skipped
        Vector2 rumble;
        std::uint64_t rumbleSentMs = 0;
    };

    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    int m_pixelsWidth = 1;
    int m_pixelsHeight = 1;
    std::map<std::pair<std::int64_t, std::int64_t>, int> m_fingers;
    Vector2 m_mouse;
    bool m_mouseKnown = false;
    std::map<std::int32_t, Controller> m_controllers;  ///< by SDL's joystick instance id
};

}  // namespace Engine
