/*
 * Checks the translation from SDL key codes to the engine's key codes, one table row at a time,
 * with the SDL key name shown on failure.
 */
#include "Engine/Platform/Sdl/SdlKeyMap.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

using Engine::KeyCode;

TEST(SdlKeyMap, NamesTheKeysOfEveryRunAndTheSingleOnes) {
    // Both ends of a run are listed to catch a shift by one. Keypad 0 has its own row because SDL
    // numbers it after keypad 9. Keys with no counterpart, such as F13, give None.
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},      {SDLK_F1, KeyCode::F1},         {SDLK_F12, KeyCode::F12},
        {SDLK_KP_0, KeyCode::Keypad0},  {SDLK_KP_1, KeyCode::Keypad1},  {SDLK_KP_9, KeyCode::Keypad9},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter}, {SDLK_RETURN, KeyCode::Return}, {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_SPACE, KeyCode::Space},   {SDLK_UP, KeyCode::UpArrow},    {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_RGUI, KeyCode::RightCommand},
        {SDLK_BACKQUOTE, KeyCode::BackQuote}, {SDLK_F13, KeyCode::None}, {SDLK_VOLUMEUP, KeyCode::None},
    };
    for (const auto& [sdl, key] : cases) EXPECT_EQ(Engine::KeyCodeFromSdl(sdl), key) << SDL_GetKeyName(sdl);
}

}  // namespace
