#pragma once
// Text helpers: rich-text colour tags, line breaks, first-letter case, integer parsing and the text
// of lists and dictionaries, and setting an interface text. Text is UTF-8. Pure functions (ToInt
// logs), callable from any thread, except SetText (main thread only).

#include <locale>
#include <ranges>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Core/Color.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Text;
}

namespace QvTool::QvExtension {

/// "<color=" + colorCode + ">" + str + "</color>".
std::string ToHtmlColor(std::string_view str, std::string_view colorCode);
std::string InsertTextColor(std::string_view text, std::string_view colorCode);
/// The same with the colour's eight upper-case hex digits, red, green, blue, alpha, and no "#".
std::string ToHtmlColor(std::string_view str, const Engine::Color& color);
/// Error, assert and exception lines in "#e5262a", warnings in "#c89621", plain lines unchanged.
std::string ToHtmlColor(std::string_view text, Engine::LogType logType);

/// The text followed by a line break ("\n").
std::string AddlineToText(std::string_view text);

/// The first character (of the UTF-8 text) in upper (lower) case when it is a Latin (ASCII,
/// Latin-1, Latin Extended-A), Greek or Cyrillic letter with a simple case pair; every other
/// character, and any other first character, stays as it is. "" stays "".
std::string FirstLetterToUpper(std::string_view str);
std::string FirstLetterToLower(std::string_view str);

/// The integer in the text: optional blanks around, an optional sign, decimal digits, within 32 bits.
/// Anything else logs the error "parse int error : " followed by the text, and gives 0.
int ToInt(std::string_view str);

/// Sets the interface text's content; nothing when the text is missing or destroyed.
void SetText(const Engine::Ref<Engine::Text>& text, std::string_view str);

namespace detail {
std::string NumberText(long long value);
std::string NumberText(unsigned long long value);
std::string NumberText(float value);
std::string NumberText(double value);

template <class T>
concept Dictionary = std::ranges::input_range<T> && requires {
    typename T::key_type;
    typename T::mapped_type;
};

/// An item as text: strings as they are, numbers culture-invariant (shortest round-trip form for
/// floating point), bools "True"/"False", pointers, optionals and Refs through what they hold, and
/// "Null" for an empty or dead one; scene objects and components by name; any other type through
/// operator<<.
template <class T>
std::string ItemText(const T& item) {
    if constexpr (std::is_same_v<T, bool>) {
        return item ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, item);
    } else if constexpr (std::is_same_v<T, float>) {
        return NumberText(item);
    } else if constexpr (std::is_floating_point_v<T>) {
        return NumberText(static_cast<double>(item));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return NumberText(static_cast<long long>(item));
    } else if constexpr (std::is_integral_v<T>) {
        return NumberText(static_cast<unsigned long long>(item));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        if constexpr (std::is_pointer_v<T>)
            if (!item) return "Null";
        return std::string(std::string_view(item));
    } else if constexpr (requires { static_cast<bool>(item); *item; }) {
        if (!static_cast<bool>(item)) return "Null";
        return ItemText(*item);
    } else if constexpr (requires { std::string(item.name()); }) {
        return std::string(item.name());
    } else if constexpr (requires { std::string(item.name); }) {
        return std::string(item.name);
    } else {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << item;
        return out.str();
    }
}
}  // namespace detail

/// The items' texts joined by `joiner`, none after the last; a null item is written "Null"; "" for
/// an empty list.
template <std::ranges::input_range List>
    requires(!detail::Dictionary<List> && !std::is_convertible_v<const List&, std::string_view>)
std::string ToString(const List& items, std::string_view joiner) {
    std::string out;
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += joiner;
        first = false;
        out += detail::ItemText(item);
    }
    return out;
}

/// "[key:value]" for every entry in iteration order, joined by `joiner`, a null key or value
/// written "Null"; "(Empty Dict)" for an empty dictionary.
template <detail::Dictionary Dict>
std::string ToString(const Dict& dict, std::string_view joiner) {
    if (std::ranges::begin(dict) == std::ranges::end(dict)) return "(Empty Dict)";
    std::string out;
    bool first = true;
    for (const auto& [key, value] : dict) {
        if (!first) out += joiner;
        first = false;
        out += "[" + detail::ItemText(key) + ":" + detail::ItemText(value) + "]";
    }
    return out;
}

}  // namespace QvTool::QvExtension
