/*
 * Polls the engine's current mouse, keyboard and touchscreen and turns their state into plain
 * booleans, counts and positions. The device is looked up and null-checked on each call and
 * nothing is cached, so one that comes or goes between two calls is picked up. Wider queries are
 * built from narrower ones: any input asks for any key, which asks the three mouse buttons, which
 * share one index-to-control mapping. Only the pointer press filter depends on the input mode.
 */
#include "QvTools/Common/Input/MouseKeyboard/InputManager.h"

#include "Engine/Events/PointerEventData.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Input/Touchscreen.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceManager.h"

namespace QvTool {
namespace {

// The result points into the given mouse, so it must not outlive it. An unknown index gives
// nullptr, which both button queries turn into false.
Engine::InputControl* MouseButton(Engine::Mouse& mouse, int index) {
    switch (index) {
        case 0: return &mouse.leftButton;
        case 1: return &mouse.rightButton;
        case 2: return &mouse.middleButton;
        default: return nullptr;
    }
}

}  // namespace

Engine::Mouse* InputManager::Mouse() { return Engine::Mouse::current(); }
Engine::Keyboard* InputManager::Keyboard() { return Engine::Keyboard::current(); }
Engine::Touchscreen* InputManager::TouchScreen() { return Engine::Touchscreen::current(); }

bool InputManager::HasAnyKey() {
    if (HasMouseDown()) return true;
    Engine::Keyboard* keyboard = Keyboard();
    return keyboard && keyboard->anyKey.isPressed();
}

bool InputManager::HasAnyKeyDown() {
    Engine::Keyboard* keyboard = Keyboard();
    return keyboard && keyboard->anyKey.wasPressedThisFrame();
}

bool InputManager::HasMouseDown() { return GetMouseButtonDown(0) || GetMouseButtonDown(1) || GetMouseButtonDown(2); }

bool InputManager::HasMouse() { return GetMouseButton(0) || GetMouseButton(1) || GetMouseButton(2); }

bool InputManager::GetMouseButton(int index) {
    Engine::Mouse* mouse = Mouse();
    Engine::InputControl* button = mouse ? MouseButton(*mouse, index) : nullptr;
    return button && button->isPressed();
}

bool InputManager::GetMouseButtonDown(int index) {
    Engine::Mouse* mouse = Mouse();
    Engine::InputControl* button = mouse ? MouseButton(*mouse, index) : nullptr;
    return button && button->wasPressedThisFrame();
}

bool InputManager::HasAnyInput() { return HasAnyKey() || touchCount() > 0; }

int InputManager::touchCount() {
    Engine::Touchscreen* screen = TouchScreen();
    if (!screen) return 0;
    int count = 0;
    for (const Engine::TouchControl* touch : screen->touches()) {
        const Engine::InputTouchPhase phase = touch->phase();
        // Touches in the phases None, Ended, Canceled and one still moving count as 2: the first
        // two are skipped.
        if (phase != Engine::InputTouchPhase::None && phase != Engine::InputTouchPhase::Ended) ++count;
    }
    return count;
}

Engine::Vector3 InputManager::mousePosition() {
    Engine::Mouse* mouse = Mouse();
    // Zero is also a real position, the bottom-left corner, so a caller that must tell the two
    // apart has to check Mouse() itself.
    if (!mouse) return Engine::Vector3::zero();
    const Engine::Vector2 position = mouse->position.ReadVector2();
    return {position.x, position.y, 0.0f};
}

void InputManager::SetMousePosition(Engine::Vector3 position) {
    if (Engine::Mouse* mouse = Mouse()) mouse->WarpCursorPosition({position.x, position.y});
}

bool InputManager::IsPerformed(const Engine::InputAction* action) {
    return action && action->WasInPhaseThisFrame(Engine::InputActionPhase::Performed);
}

bool InputManager::IsStarted(const Engine::InputAction* action) {
    return action && action->WasInPhaseThisFrame(Engine::InputActionPhase::Started);
}

bool InputManager::IsRepondPress(const Engine::PointerEventData& pointerEvent) {
    // The button matters only in KeyboardMouse mode: a right press there gives false || false and
    // is refused, while the same event in another mode passes on the first test.
    return !InputDeviceManager::IsKeyMouse() || pointerEvent.button == Engine::PointerEventData::InputButton::Left;
}

}  // namespace QvTool
