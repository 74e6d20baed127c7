#pragma once
// The text form of interactions, processors and composites: "Name" or "Name(key=value,...)",
// several separated by ',' or ';' ("Tap;Press(behavior=2)").

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

struct InputNameAndParameters {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;

    /// The value of `key` (case-insensitive) read as a number; `fallback` when absent.
    /// Sets `error` when present but not a number.
    float GetFloat(std::string_view key, float fallback, std::string& error) const;
    /// The first key not in `known`; "" when all are known.
    std::string UnknownParameter(std::initializer_list<std::string_view> known) const;

    /// Parses one entry; nothing, with `error` set, for a malformed text.
    static std::optional<InputNameAndParameters> Parse(std::string_view text, std::string& error);
    /// Parses a list; an empty or blank text gives an empty list. Nothing, with `error` set,
    /// when an entry is malformed.
    static std::optional<std::vector<InputNameAndParameters>> ParseList(std::string_view text, std::string& error);
};

}  // namespace Engine
