/*
 * Turns an SDL key code into an engine key in two stages: four runs of consecutive codes are
 * handled by offset, and the remaining keys go through a switch. KeyCode::None serves both as "not
 * in this run" and as the final answer for an unknown key. The runs do not overlap, so the order
 * in which they are tried does not matter.
 */
#include "Engine/Platform/Sdl/SdlKeyMap.h"

#include <SDL.h>

namespace Engine {
namespace {

// The runs of keys whose SDL codes and engine codes are both contiguous.
KeyCode FromRun(SDL_Keycode key, SDL_Keycode first, SDL_Keycode last, KeyCode firstCode) {
    // Both ends belong to the run. For SDLK_c in the letter run the offset is 2, giving the code
    // two after KeyCode::A, so reordering the engine's enum inside a run would break the mapping.
    if (key < first || key > last) return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(firstCode) + (key - first));
}

}  // namespace

KeyCode KeyCodeFromSdl(std::int32_t sdlKeycode) {
    const SDL_Keycode key = sdlKeycode;
    // SDL gives a letter key its lower-case code even with Shift held, so no second run for
    // capitals is needed.
    if (KeyCode code = FromRun(key, SDLK_a, SDLK_z, KeyCode::A); code != KeyCode::None) return code;
    if (KeyCode code = FromRun(key, SDLK_0, SDLK_9, KeyCode::Alpha0); code != KeyCode::None) return code;
    if (KeyCode code = FromRun(key, SDLK_F1, SDLK_F12, KeyCode::F1); code != KeyCode::None) return code;
    // Starts at 1 because SDL places keypad 0 after keypad 9; the switch handles that key.
    if (KeyCode code = FromRun(key, SDLK_KP_1, SDLK_KP_9, KeyCode::Keypad1); code != KeyCode::None) return code;
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_CLEAR: return KeyCode::Clear;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_PAUSE: return KeyCode::Pause;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        // Keypad keys have SDL codes of their own, so they stay distinct from Return, Equals and
        // the digit row.
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS: return KeyCode::KeypadEquals;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDLK_BACKSLASH: return KeyCode::Backslash;
        case SDLK_SEMICOLON: return KeyCode::Semicolon;
        case SDLK_QUOTE: return KeyCode::Quote;
        case SDLK_BACKQUOTE: return KeyCode::BackQuote;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_SLASH: return KeyCode::Slash;
        case SDLK_CAPSLOCK: return KeyCode::CapsLock;
        case SDLK_NUMLOCKCLEAR: return KeyCode::Numlock;
        case SDLK_SCROLLLOCK: return KeyCode::ScrollLock;
        case SDLK_PRINTSCREEN: return KeyCode::Print;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        // SDL's GUI key is the Windows key on PC keyboards and Command on Apple ones.
        case SDLK_LGUI: return KeyCode::LeftCommand;
        case SDLK_RGUI: return KeyCode::RightCommand;
        // Two SDL keys share one engine key, so holding both looks like a single key to the
        // engine.
        case SDLK_MENU:
        case SDLK_APPLICATION: return KeyCode::Menu;
        // Letters outside a to z land here, as do F13 and up.
        default: return KeyCode::None;
    }
}

}  // namespace Engine
