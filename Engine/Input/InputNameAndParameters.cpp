/*
 * Splits text such as "Tap(duration=0.3);Press(behavior=2)" into names with key and value strings,
 * and reads those strings on request. ParseList cuts the text at separators outside parentheses
 * and hands each piece to Parse, which stores values unread. Numbers and keys are checked only
 * when a caller uses GetFloat and UnknownParameter, so a successful parse doesn't mean that the
 * parameters are valid.
 */
#include "Engine/Input/InputNameAndParameters.h"

#include <cctype>
#include <charconv>

#include "Engine/Input/InputControl.h"

namespace Engine {

namespace {

// The result is a view into the caller's text. The casts are needed because isspace is undefined
// for negative char values.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

// The first matching key wins when one is repeated. The whole value must be a number, so "0.3s"
// fails. Success leaves error untouched, which lets a caller make several calls and test it once.
float InputNameAndParameters::GetFloat(std::string_view key, float fallback, std::string& error) const {
    for (const auto& [k, v] : parameters) {
        if (!InputControl::NameMatches(k, key)) continue;
        float result = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), result);
        if (ec != std::errc() || end != v.data() + v.size()) {
            error = name + ": " + k + " is not a number: \"" + v + "\"";
            return fallback;
        }
        return result;
    }
    return fallback;
}

std::string InputNameAndParameters::UnknownParameter(std::initializer_list<std::string_view> known) const {
    for (const auto& entry : parameters) {
        bool found = false;
        for (std::string_view k : known) found = found || InputControl::NameMatches(entry.first, k);
        if (!found) return entry.first;
    }
    return {};
}

std::optional<InputNameAndParameters> InputNameAndParameters::Parse(std::string_view text, std::string& error) {
    text = Trim(text);
    InputNameAndParameters result;
    std::size_t open = text.find('(');
    result.name = std::string(Trim(text.substr(0, open)));
    if (result.name.empty()) return error = "missing name in \"" + std::string(text) + "\"", std::nullopt;
    if (open == std::string_view::npos) return result;
    if (text.back() != ')') return error = "unclosed parameters in \"" + std::string(text) + "\"", std::nullopt;
    // Drops both parentheses: "Tap(duration=0.3)" has 17 characters with the opening one at 3,
    // which leaves 17 - 3 - 2 = 12 for "duration=0.3".
    std::string_view inside = text.substr(open + 1, text.size() - open - 2);
    // A trailing comma is accepted because only blanks remain after it, but an empty item between
    // two commas fails for lack of '='.
    while (!Trim(inside).empty()) {
        std::size_t comma = inside.find(',');
        std::string_view item = inside.substr(0, comma);
        std::size_t equals = item.find('=');
        if (equals == std::string_view::npos)
            return error = "parameter without '=' in \"" + std::string(text) + "\"", std::nullopt;
        result.parameters.emplace_back(std::string(Trim(item.substr(0, equals))), std::string(Trim(item.substr(equals + 1))));
        if (comma == std::string_view::npos) break;
        inside.remove_prefix(comma + 1);
    }
    return result;
}

std::optional<std::vector<InputNameAndParameters>> InputNameAndParameters::ParseList(std::string_view text,
                                                                                      std::string& error) {
    std::vector<InputNameAndParameters> list;
    int depth = 0;
    std::size_t start = 0;
    // Runs one step past the last character so that the end of the text closes the final entry.
    // Empty pieces are skipped.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (!end && text[i] == '(') ++depth;
        if (!end && text[i] == ')') --depth;
        if (end || (depth == 0 && (text[i] == ',' || text[i] == ';'))) {
            std::string_view item = Trim(text.substr(start, i - start));
            if (!item.empty()) {
                auto entry = Parse(item, error);
                if (!entry) return std::nullopt;
                list.push_back(std::move(*entry));
            }
            start = i + 1;
        }
    }
    // Catches a stray closing parenthesis, as in "Tap)", which Parse takes as part of the name.
    if (depth != 0) return error = "unbalanced parentheses in \"" + std::string(text) + "\"", std::nullopt;
    return list;
}

}  // namespace Engine
