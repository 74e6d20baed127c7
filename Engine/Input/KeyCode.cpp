/*
 * Converts key codes to text and back. A lookup lower-cases its input, then tries the enum's own
 * names, the alias table and a single digit in that order, and the first match wins. Both
 * directions read the enum's name table, so only the aliases and the bare digits are spelled out
 * here.
 */
#include "Engine/Input/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Engine {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative chars, hence the unsigned char parameter.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Short names used by drivers and input scripts, beside the enum's own names.
constexpr std::array<std::pair<std::string_view, KeyCode>, 22> kAliases{{
    {"enter", KeyCode::Return},        {"esc", KeyCode::Escape},          {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},      {"left", KeyCode::LeftArrow},      {"right", KeyCode::RightArrow},
    {"shift", KeyCode::LeftShift},     {"ctrl", KeyCode::LeftControl},    {"control", KeyCode::LeftControl},
    {"alt", KeyCode::LeftAlt},         {"cmd", KeyCode::LeftCommand},     {"del", KeyCode::Delete},
    {"pgup", KeyCode::PageUp},         {"pgdn", KeyCode::PageDown},       {"ins", KeyCode::Insert},
    {"grave", KeyCode::BackQuote},     {"apostrophe", KeyCode::Quote},    {"backquote", KeyCode::BackQuote},
    {"kpenter", KeyCode::KeypadEnter}, {"numpadenter", KeyCode::KeypadEnter},
    {"capslock", KeyCode::CapsLock},   {"printscreen", KeyCode::Print},
}};

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    const std::string key = Lower(name);
    if (key.empty()) return KeyCode::None;
    for (const auto& [value, text] : EnumTraits<KeyCode>::entries)
        if (Lower(text) == key) return value;
    // Aliases are compared as written, so a table entry with an upper-case letter would not match.
    for (const auto& [alias, value] : kAliases)
        if (alias == key) return value;
    // "7" becomes Alpha0 + 7, which is Alpha7; this needs Alpha0 to Alpha9 to stay consecutive in
    // the enum.
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key[0] - '0'));
    return KeyCode::None;
}

std::string KeyCodeName(KeyCode key) {
    const std::string_view name = EnumName(key);
    return name.empty() ? "None" : std::string(name);
}

}  // namespace Engine
