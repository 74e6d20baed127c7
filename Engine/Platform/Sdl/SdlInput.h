#pragma once
// SdlInput: turns SDL's input events into the engine's Input queue.
//
// Positions become screen pixels with the origin at the bottom-left (SDL's are window points from
// the top-left; the two differ by the window's pixel density). Touch positions arrive normalised
// and are scaled to the window. SDL's finger ids become small numbers, the lowest free one for
// each new finger, as touch screens report them. Mouse events that SDL makes up from touches are
// dropped, since the touches themselves are queued. Key repeats are dropped (a held key is one
// press); typed text comes through as text. Main thread only.

#include <cstdint>
#include <map>
#include <utility>

#include "Engine/Core/Math.h"

union SDL_Event;

namespace Engine {

class SdlInput {
public:
    /// The window's size in points (SDL's event units) and in pixels (the screen's units).
    void SetWindowSize(int pointsWidth, int pointsHeight, int pixelsWidth, int pixelsHeight);

    /// Queues what an input event carries; false when it is not an input event.
    bool Translate(const SDL_Event& event);

    /// Forgets the fingers that are down and where the mouse was (the window lost them).
    void Reset() {
        m_fingers.clear();
        m_mouseKnown = false;
    }

private:
    float PixelX(float pointX) const { return pointX * m_scaleX; }
    float PixelY(float pointY) const { return static_cast<float>(m_pixelsHeight) - pointY * m_scaleY; }
    void MoveMouse(Vector2 position);
    int FingerId(std::int64_t touchId, std::int64_t fingerId, bool ending);

    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    int m_pixelsWidth = 1;
    int m_pixelsHeight = 1;
    std::map<std::pair<std::int64_t, std::int64_t>, int> m_fingers;
    Vector2 m_mouse;
    bool m_mouseKnown = false;
};

}  // namespace Engine
