#pragma once
// KeyCode: the keys of the legacy polling interface, and their names.
//
// Names are the enum's own ("Space", "Return", "A", "Alpha1", "F5", "LeftShift", "UpArrow").
// KeyCodeFromName also takes the lower-case forms and the short names that input scripts and
// drivers use ("space", "enter", "esc", "up", "a", "1", "ctrl"). Pure; any thread.

#include <string>
#include <string_view>

#include "Engine/Core/EnumTraits.h"

namespace Engine {

enum class KeyCode {
    None,
    Backspace, Tab, Clear, Return, Pause, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, RightArrow, LeftArrow,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, KeypadEquals,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, BackQuote, Comma, Period, Slash,
    CapsLock, Numlock, ScrollLock, Print,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand, Menu,
    Mouse0, Mouse1, Mouse2, Mouse3, Mouse4,
};

/// The key of that name or alias (case-insensitive); KeyCode::None when there is none.
KeyCode KeyCodeFromName(std::string_view name);
/// The key's name ("Return"); "None" for a value outside the enum.
std::string KeyCodeName(KeyCode key);

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::KeyCode,
    None,
    Backspace, Tab, Clear, Return, Pause, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, RightArrow, LeftArrow,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, KeypadEquals,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, BackQuote, Comma, Period, Slash,
    CapsLock, Numlock, ScrollLock, Print,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand, Menu,
    Mouse0, Mouse1, Mouse2, Mouse3, Mouse4)
