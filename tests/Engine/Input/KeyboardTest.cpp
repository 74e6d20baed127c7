/*
 * Checks the keyboard device, whose key controls are reached by key code or by path name and
 * follow the legacy Input state. Input queued on either side shows up in both once a frame has
 * run. The two differ when a key goes down and up within one frame: the legacy state shows both
 * edges at once, the control one after the other.
 */
#include "Engine/Input/Keyboard.h"

#include <gtest/gtest.h>

#include "Engine/Input/DeviceTestFixture.h"

namespace {

using namespace Engine;

using Keyboard = DeviceTestFixture;

TEST_F(Keyboard, KeysAreNamedAsControlPathsSpellThem) {
    struct Case {
        KeyCode key;
        const char* name;
    };
    const Case cases[] = {
        {KeyCode::A, "a"},          {KeyCode::Z, "z"},          {KeyCode::Alpha1, "1"},
        {KeyCode::Alpha0, "0"},     {KeyCode::Escape, "escape"}, {KeyCode::Return, "enter"},
        {KeyCode::Space, "space"},  {KeyCode::Tab, "tab"},      {KeyCode::F1, "f1"},
        {KeyCode::F12, "f12"},      {KeyCode::UpArrow, "upArrow"}, {KeyCode::LeftArrow, "leftArrow"},
        {KeyCode::LeftShift, "leftShift"}, {KeyCode::LeftControl, "leftCtrl"}, {KeyCode::Keypad5, "numpad5"},
        {KeyCode::KeypadEnter, "numpadEnter"}, {KeyCode::Backspace, "backspace"}, {KeyCode::PageUp, "pageUp"},
    };
    Engine::Keyboard& keyboard = *Engine::Keyboard::current();
    for (const Case& c : cases) {
        InputControl* control = keyboard[c.key];
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->name(), c.name);
        // The name has to lead to the same control object as the key code, not just to an equal
        // one.
        EXPECT_EQ(keyboard.TryGetChildControl(c.name), control) << c.name;
    }
    // Mouse buttons have key codes too, but the keyboard has no control for them, so the lookup
    // gives null.
    EXPECT_EQ(keyboard[KeyCode::Mouse0], nullptr);
    EXPECT_EQ(keyboard[KeyCode::None], nullptr);
}

TEST_F(Keyboard, KeysMirrorTheLegacyStateAndAnyKey) {
    Engine::Keyboard& keyboard = *Engine::Keyboard::current();
    InputControl& w = *keyboard[KeyCode::W];
    Input::QueueKey(KeyCode::W, true);
    Frame();
    EXPECT_TRUE(w.wasPressedThisFrame());
    EXPECT_TRUE(keyboard.anyKey.wasPressedThisFrame());
    Frame();
    EXPECT_TRUE(w.isPressed());
    // W is still down, but the press edge of anyKey has passed.
    EXPECT_FALSE(keyboard.anyKey.wasPressedThisFrame());
    Input::QueueKey(KeyCode::W, false);
    Frame();
    EXPECT_TRUE(w.wasReleasedThisFrame());
    EXPECT_FALSE(keyboard.anyKey.isPressed());
}

TEST_F(Keyboard, APressAndReleaseInOneFrameShowsForThatFrame) {
    Engine::Keyboard& keyboard = *Engine::Keyboard::current();
    InputControl& enter = *keyboard[KeyCode::Return];
    // Queued through the device: the legacy Input takes both in one frame.
    keyboard.QueueValue("enter", 1.0f);
    // The second path differs in case and still reaches the same key.
    keyboard.QueueValue("ENTER", 0.0f);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_TRUE(enter.wasPressedThisFrame());
    Frame();
    // The release edge comes a frame after the legacy one, so the press had a full frame to be
    // seen.
    EXPECT_TRUE(enter.wasReleasedThisFrame());
}

}  // namespace
