/*
 * Checks the lookup between key codes and their names in both directions. Reading a name accepts
 * aliases and ignores case, while an unknown one gives None.
 */
#include <gtest/gtest.h>

#include "Engine/Input/KeyCode.h"

using namespace Engine;

namespace {

TEST(KeyCode, NamesAndAliasesResolve) {
    // "1" and "Alpha0" both name digit keys, and a plain "shift" means the left one.
    const struct {
        const char* name;
        KeyCode key;
    } cases[] = {
        {"Space", KeyCode::Space},       {"space", KeyCode::Space},        {"Return", KeyCode::Return},
        {"enter", KeyCode::Return},      {"esc", KeyCode::Escape},         {"Escape", KeyCode::Escape},
        {"up", KeyCode::UpArrow},        {"LeftArrow", KeyCode::LeftArrow}, {"a", KeyCode::A},
        {"Z", KeyCode::Z},               {"1", KeyCode::Alpha1},           {"Alpha0", KeyCode::Alpha0},
        {"F12", KeyCode::F12},           {"f1", KeyCode::F1},              {"shift", KeyCode::LeftShift},
        {"KeypadEnter", KeyCode::KeypadEnter}, {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},
        {"", KeyCode::None},             {"NoSuchKey", KeyCode::None},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyCodeFromName(c.name), c.key) << c.name;
}

TEST(KeyCode, NameRoundTrips) {
    // Walks the enum's own entries, so a key added there is covered without a change here.
    for (const auto& [key, name] : EnumTraits<KeyCode>::entries) EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key) << name;
    // A value outside the enum gets the name of None.
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(-5)), "None");
}

}  // namespace
