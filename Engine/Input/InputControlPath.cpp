/*
 * Resolves slash-separated control paths against devices and their control trees. Split cuts a
 * path into parts; the first selects the device by layout, name or "*", and each later part
 * selects one level of controls by name or usage. Matches walks up from a control to test one path
 * against it, while TryFindControls walks down from a device to collect what the path names. Both
 * use the same two part matchers, so a syntax change made there reaches both directions. No state
 * is kept between calls.
 */
#include "Engine/Input/InputControlPath.h"

#include <cctype>

#include "Engine/Input/InputControl.h"
#include "Engine/Input/InputDevice.h"

namespace Engine {

namespace {

// One derivation step, from a layout to its direct base. IsLayoutA follows several rows in turn,
// so a base may itself appear as the layout of another row.
struct DerivedLayout {
    std::string_view layout;
    std::string_view base;
};

// The specific pad layouts are kinds of the generic gamepad.
constexpr DerivedLayout kDerivedLayouts[] = {
    {"XInputController", "Gamepad"},
    {"DualShockGamepad", "Gamepad"},
    {"SwitchProControllerHID", "Gamepad"},
};

// The parts are views into the caller's text, which has to outlive them. Leading slashes are
// dropped and a trailing one adds no part, but a doubled slash inside the path leaves an empty
// part: "/a//b/" gives "a", "", "b".
std::vector<std::string_view> Split(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// The angle brackets are stripped before the layout test, so "<Gamepad>" is tested as Gamepad and
// also accepts derived pads. A part without brackets is compared with the device's own name, not
// its layout.
bool DeviceMatches(std::string_view part, const InputDevice& device) {
    if (part == "*") return true;
    if (part.size() >= 2 && part.front() == '<' && part.back() == '>')
        return InputControlPath::IsLayoutA(device.layout(), part.substr(1, part.size() - 2));
    return InputControlPath::MatchesWildcard(part, device.name());
}

bool ControlMatches(std::string_view part, const InputControl& control) {
    // The size test comes first because a doubled slash can produce an empty part, and front() on
    // an empty view is undefined.
    if (part.size() >= 2 && part.front() == '{' && part.back() == '}')
        return control.HasUsage(part.substr(1, part.size() - 2));
    return InputControlPath::MatchesWildcard(part, control.name());
}

}  // namespace

// Returns a copy, so the result does not depend on the lifetime of the path. Without brackets the
// first part is a device name or wildcard and yields an empty string.
std::string InputControlPath::TryGetDeviceLayout(std::string_view path) {
    std::vector<std::string_view> parts = Split(path);
    if (parts.empty()) return {};
    std::string_view first = parts.front();
    if (first.size() >= 2 && first.front() == '<' && first.back() == '>') return std::string(first.substr(1, first.size() - 2));
    return {};
}

// Climbs from the layout towards its bases, never the other way. DualShockGamepad against Gamepad
// fails at depth 0, moves to its base and matches at depth 1; Gamepad against DualShockGamepad has
// no row to follow and returns false.
bool InputControlPath::IsLayoutA(std::string_view layout, std::string_view baseLayout) {
    std::string_view current = layout;
    // The table is shallow; the bound keeps a faulty entry from looping.
    for (int depth = 0; depth < 8; ++depth) {
        if (InputControl::NameMatches(current, baseLayout)) return true;
        std::string_view next;
        for (const DerivedLayout& entry : kDerivedLayouts)
            if (InputControl::NameMatches(entry.layout, current)) next = entry.base;
        // An empty base means that no row derives the current layout, so the climb has reached a
        // root.
        if (next.empty()) return false;
        current = next;
    }
    return false;
}

bool InputControlPath::Matches(std::string_view path, const InputControl& control) {
    std::vector<std::string_view> parts = Split(path);
    if (parts.size() < 2) return false;
    std::vector<const InputControl*> chain;
    // Inserting at the front turns the child-to-root walk into root-first order, which lines up
    // with the parts after the device.
    for (const InputControl* c = &control; c; c = c->parent()) chain.insert(chain.begin(), c);
    // Each control level needs exactly one part, as '*' does not cross a slash.
    // "<Gamepad>/leftStick/up" has three parts and fits a chain of two, leftStick then up; it
    // cannot name leftStick alone.
    if (chain.size() != parts.size() - 1) return false;
    if (!DeviceMatches(parts[0], control.device())) return false;
    for (std::size_t i = 0; i < chain.size(); ++i)
        if (!ControlMatches(parts[i + 1], *chain[i])) return false;
    return true;
}

// Narrows the tree one level per part. A path with only a device part, or one for another device,
// gives an empty result.
std::vector<InputControl*> InputControlPath::TryFindControls(InputDevice& device, std::string_view path) {
    std::vector<std::string_view> parts = Split(path);
    if (parts.size() < 2 || !DeviceMatches(parts[0], device)) return {};
    std::vector<InputControl*> level = device.children();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::vector<InputControl*> next;
        for (InputControl* control : level) {
            if (!ControlMatches(parts[i], *control)) continue;
            // Only matches of the last part are results; earlier matches are replaced by their
            // children, which the next part filters. Appending them in turn keeps the controls in
            // tree order.
            if (i + 1 == parts.size()) next.push_back(control);
            else next.insert(next.end(), control->children().begin(), control->children().end());
        }
        level = std::move(next);
    }
    return level;
}

bool InputControlPath::MatchesWildcard(std::string_view pattern, std::string_view text) {
    // Iterative glob with one backtrack point: '*' may swallow any run of characters.
    std::size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
    // The casts matter because tolower is undefined for negative char values other than EOF.
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // The star first stands for nothing; its position and the text position are kept for a
            // later retry.
            star = p++;
            mark = t;
        } else if (p < pattern.size() && same(pattern[p], text[t])) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            // On a mismatch the latest star takes one more character and matching resumes after
            // it. For "*b" against "abb", the star first takes "a", then "ab" once the pattern
            // runs out with text left, and the final b matches.
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Stars left over match nothing, but any other remaining pattern character means the text was
    // too short.
    return p == pattern.size();
}

}  // namespace Engine
