#include "Engine/Platform/Sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include "Engine/Input/Input.h"
#include "Engine/Platform/Sdl/SdlKeyMap.h"

namespace Engine {
namespace {

// SDL numbers buttons 1 left, 2 middle, 3 right, 4 and 5 the side buttons; -1 for others.
int EngineButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        case SDL_BUTTON_X1: return 3;
        case SDL_BUTTON_X2: return 4;
        default: return -1;
    }
}

}  // namespace

void SdlInput::SetWindowSize(int pointsWidth, int pointsHeight, int pixelsWidth, int pixelsHeight) {
    m_pixelsWidth = std::max(pixelsWidth, 1);
    m_pixelsHeight = std::max(pixelsHeight, 1);
    m_scaleX = static_cast<float>(m_pixelsWidth) / static_cast<float>(std::max(pointsWidth, 1));
    m_scaleY = static_cast<float>(m_pixelsHeight) / static_cast<float>(std::max(pointsHeight, 1));
}

bool SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                MoveMouse(Vector2(PixelX(event.motion.x), PixelY(event.motion.y)));
            }
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = EngineButton(event.button.button);
            if (event.button.which != SDL_TOUCH_MOUSEID && button >= 0) {
                MoveMouse(Vector2(PixelX(event.button.x), PixelY(event.button.y)));
                Input::QueueMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            }
            return true;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::QueueScroll(Vector2(event.wheel.preciseX * flip, event.wheel.preciseY * flip));
            }
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool ending = event.type == SDL_FINGERUP;
            const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : ending                     ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            const Vector2 position(event.tfinger.x * static_cast<float>(m_pixelsWidth),
                                   (1.0f - event.tfinger.y) * static_cast<float>(m_pixelsHeight));
            Input::QueueTouch(FingerId(event.tfinger.touchId, event.tfinger.fingerId, ending), phase, position);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = KeyCodeFromSdl(event.key.keysym.sym);
            if (key != KeyCode::None && event.key.repeat == 0) Input::QueueKey(key, event.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT:
            Input::QueueText(event.text.text);
            return true;
        default:
            return false;
    }
}

void SdlInput::MoveMouse(Vector2 position) {
    // A move queued after a button change waits a frame, so moves that go nowhere are not queued:
    // a press and release in one batch of events stay in one frame.
    if (m_mouseKnown && position == m_mouse) return;
    Input::QueueMouseMove(position);
    m_mouse = position;
    m_mouseKnown = true;
}

int SdlInput::FingerId(std::int64_t touchId, std::int64_t fingerId, bool ending) {
    const auto key = std::make_pair(touchId, fingerId);
    auto found = m_fingers.find(key);
    int id = 0;
    if (found != m_fingers.end()) {
        id = found->second;
    } else {
        // The lowest number no finger holds.
        auto taken = [&](int n) {
            return std::any_of(m_fingers.begin(), m_fingers.end(), [n](const auto& f) { return f.second == n; });
        };
        while (taken(id)) ++id;
        m_fingers[key] = id;
    }
    if (ending) m_fingers.erase(key);
    return id;
}

}  // namespace Engine
