/*
 * Takes one SDL event at a time, changes its units and numbering, and queues the result on Input
 * or on a Gamepad. Pointer and touch positions depend on the sizes SetWindowSize stores, so it has
 * to run again whenever the window's size changes. Two maps hold state between events: fingers
 * that are down, and open controllers, which button and axis events look up to find their gamepad.
 * Rumble flows the other way, from gamepad to SDL, and lasts only as long as ApplyRumble keeps
 * being called.
 */
#include "Engine/Platform/Sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "Engine/Input/Gamepad.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/Sdl/SdlKeyMap.h"

namespace Engine {
namespace {

// SDL numbers buttons 1 left, 2 middle, 3 right, 4 and 5 the side buttons; -1 for others.
int EngineButton(Uint8 sdlButton) {
    // Subtracting one would not do: right is 3 in SDL and 1 here, while middle is 2 in both.
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        case SDL_BUTTON_X1: return 3;
        case SDL_BUTTON_X2: return 4;
        default: return -1;
    }
}

// The largest Sint16, so a stick or trigger at its positive end gives exactly 1.
constexpr float kAxisRange = 32767.0f;
// A rumble is sent for this long and sent again after half of it, so that a stopped game (or a
// lost controller event) never leaves a motor running for long.
constexpr Uint32 kRumbleMs = 1000;
// A steady rumble is renewed at 500 ms with 500 ms still to run, so a few late frames leave no gap
// in it.
constexpr Uint64 kRumbleRefreshMs = kRumbleMs / 2;

// On false `button` stays unwritten, so test the result before reading it. Buttons without an
// engine counterpart, such as the guide button, end there.
bool PadButton(Uint8 sdlButton, GamepadButton& button) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A: button = GamepadButton::South; return true;
        case SDL_CONTROLLER_BUTTON_B: button = GamepadButton::East; return true;
        case SDL_CONTROLLER_BUTTON_X: button = GamepadButton::West; return true;
        case SDL_CONTROLLER_BUTTON_Y: button = GamepadButton::North; return true;
        case SDL_CONTROLLER_BUTTON_BACK: button = GamepadButton::Select; return true;
        case SDL_CONTROLLER_BUTTON_START: button = GamepadButton::Start; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: button = GamepadButton::LeftStick; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: button = GamepadButton::RightStick; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: button = GamepadButton::LeftShoulder; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: button = GamepadButton::RightShoulder; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: button = GamepadButton::DpadUp; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: button = GamepadButton::DpadDown; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: button = GamepadButton::DpadLeft; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: button = GamepadButton::DpadRight; return true;
        default: return false;
    }
}

// SDL's stick axes point down for y; ours point up. Triggers run 0..32767.
bool PadAxis(Uint8 sdlAxis, Sint16 raw, GamepadAxis& axis, float& value) {
    // Sint16 reaches one further down than up: -32768 / 32767 is just below -1, and the clamp
    // brings it back.
    const float v = std::clamp(static_cast<float>(raw) / kAxisRange, -1.0f, 1.0f);
    switch (sdlAxis) {
        case SDL_CONTROLLER_AXIS_LEFTX: axis = GamepadAxis::LeftStickX; value = v; return true;
        // A stick pushed fully up has raw -32768, so v is -1 and the queued value is 1.
        case SDL_CONTROLLER_AXIS_LEFTY: axis = GamepadAxis::LeftStickY; value = -v; return true;
        case SDL_CONTROLLER_AXIS_RIGHTX: axis = GamepadAxis::RightStickX; value = v; return true;
        case SDL_CONTROLLER_AXIS_RIGHTY: axis = GamepadAxis::RightStickY; value = -v; return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: axis = GamepadAxis::LeftTrigger; value = std::max(v, 0.0f); return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: axis = GamepadAxis::RightTrigger; value = std::max(v, 0.0f); return true;
        default: return false;
    }
}

// Null too when the id belongs to a device of another kind; callers test the result before using
// it.
Gamepad* PadOf(int deviceId) { return dynamic_cast<Gamepad*>(InputSystem::GetDeviceById(deviceId)); }

}  // namespace

// A 1280x720 point window with 2560x1440 pixels gets a scale of 2 on both axes. The floor of 1
// keeps a window of size zero from causing a division by zero here, and keeps the scales above
// zero for WarpPointer, which divides by them.
void SdlInput::SetWindowSize(int pointsWidth, int pointsHeight, int pixelsWidth, int pixelsHeight) {
    m_pixelsWidth = std::max(pixelsWidth, 1);
    m_pixelsHeight = std::max(pixelsHeight, 1);
    m_scaleX = static_cast<float>(m_pixelsWidth) / static_cast<float>(std::max(pointsWidth, 1));
    m_scaleY = static_cast<float>(m_pixelsHeight) / static_cast<float>(std::max(pointsHeight, 1));
}

// True means the event was of an input type, even if it was dropped, for instance a key with no
// engine code or a button of a controller that is not open.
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
                // The position goes in ahead of the button, so the press or release happens where
                // SDL reports it even if no motion event came first.
                MoveMouse(Vector2(PixelX(event.button.x), PixelY(event.button.y)));
                Input::QueueMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            }
            return true;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // A flipped wheel reports its amounts with the opposite sign; multiplying by -1
                // brings both kinds to one direction.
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
            // SDL measures y from the top: a touch at y 0.25 in a window 1440 pixels high lands at
            // 1080 from the bottom.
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
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, good only for opening; in the removed, button and
            // axis events it is the joystick instance id, the key of m_controllers.
            OpenController(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto found = m_controllers.find(event.cbutton.which);
            GamepadButton button;
            if (found == m_controllers.end() || !PadButton(event.cbutton.button, button)) return true;
            if (Gamepad* pad = PadOf(found->second.deviceId)) pad->QueueButton(button, event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto found = m_controllers.find(event.caxis.which);
            GamepadAxis axis;
            float value = 0.0f;
            if (found == m_controllers.end() || !PadAxis(event.caxis.axis, event.caxis.value, axis, value)) return true;
            if (Gamepad* pad = PadOf(found->second.deviceId)) pad->QueueAxis(axis, value);
            return true;
        }
        default:
            return false;
    }
}

// After Reset the next position is queued even if it equals the last one, because m_mouseKnown is
// false.
void SdlInput::MoveMouse(Vector2 position) {
    // A move queued after a button change waits a frame, so moves that go nowhere are not queued:
    // a press and release in one batch of events stay in one frame.
    if (m_mouseKnown && position == m_mouse) return;
    Input::QueueMouseMove(position);
    m_mouse = position;
    m_mouseKnown = true;
}

// With fingers 0, 1 and 2 down, lifting 1 makes the next new finger 1 again, while 2 keeps its
// number. A finger not in the map, such as one still held after Reset, is given a number whatever
// event brings it.
int SdlInput::FingerId(std::int64_t touchId, std::int64_t fingerId, bool ending) {
    const auto key = std::make_pair(touchId, fingerId);
    auto found = m_fingers.find(key);
    int id = 0;
    if (found != m_fingers.end()) {
        id = found->second;
    } else {
        // The lowest number no finger holds.
        auto taken = [&](int n) {
            // The search ends: n held numbers cannot cover all of 0 to n.
            return std::any_of(m_fingers.begin(), m_fingers.end(), [n](const auto& f) { return f.second == n; });
        };
        while (taken(id)) ++id;
        m_fingers[key] = id;
    }
    // Erased after the id is read, so the Ended touch carries the same number as its Began and the
    // number is then free.
    if (ending) m_fingers.erase(key);
    return id;
}

void SdlInput::OpenController(int deviceIndex) {
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle) return;
    // Device indices shift as controllers come and go; the instance id stays the same while the
    // controller is connected.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    if (m_controllers.count(id)) {
        // Already open: SDL counts opens, so this one is given back.
        SDL_GameControllerClose(handle);
        return;
    }
    const char* name = SDL_GameControllerName(handle);
    Gamepad& pad = InputSystem::AddDevice<Gamepad>(name ? name : "Gamepad");
    m_controllers[id] = Controller{handle, pad.deviceId(), {}, 0};
}

void SdlInput::CloseController(std::int32_t instanceId) {
    auto found = m_controllers.find(instanceId);
    if (found == m_controllers.end()) return;
    // Copied, since erasing destroys the map's entry and the device id and handle are still needed
    // below.
    const Controller controller = found->second;
    m_controllers.erase(found);
    if (Gamepad* pad = PadOf(controller.deviceId)) InputSystem::RemoveDevice(*pad);
    SDL_GameControllerClose(controller.handle);
}

// Each call erases the entry it is given, so the loop starts from begin() again instead of
// stepping an iterator that is no longer valid.
void SdlInput::CloseControllers() {
    while (!m_controllers.empty()) CloseController(m_controllers.begin()->first);
}

// The inverse of PixelX and PixelY: at scale 2 and height 1440, pixel (200, 1340) becomes point
// (100, 50).
void SdlInput::WarpPointer(SDL_Window* window, Vector2 pixel) {
    const float x = pixel.x / m_scaleX;
    const float y = (static_cast<float>(m_pixelsHeight) - pixel.y) / m_scaleY;
    SDL_WarpMouseInWindow(window, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    // The motion event the warp makes is no new move.
    m_mouse = pixel;
    m_mouseKnown = true;
}

void SdlInput::ApplyRumble() {
    const Uint64 now = SDL_GetTicks64();
    for (auto& [id, controller] : m_controllers) {
        Gamepad* pad = PadOf(controller.deviceId);
        // A gamepad that is gone counts as silent, so a motor it left running differs from the
        // last value sent and is stopped.
        const Vector2 output = pad ? pad->motorOutput() : Vector2();
        const bool changed = output.x != controller.rumble.x || output.y != controller.rumble.y;
        // A silent output needs no renewal, since a rumble of zero has nothing to run out.
        const bool running = (output.x > 0.0f || output.y > 0.0f) && now - controller.rumbleSentMs >= kRumbleRefreshMs;
        if (!changed && !running) continue;
        // Scales 0..1 to SDL's 16-bit strengths, 0.5 becoming 32767; x drives the low-frequency
        // motor and y the high-frequency one. Values outside 0..1 would not fit the cast.
        SDL_GameControllerRumble(controller.handle, static_cast<Uint16>(output.x * 0xFFFF), static_cast<Uint16>(output.y * 0xFFFF), kRumbleMs);
        controller.rumble = output;
        controller.rumbleSentMs = now;
    }
}

}  // namespace Engine
