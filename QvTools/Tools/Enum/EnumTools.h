#pragma once
// EnumTools: descriptions, parsing and value lists of enums that declare their names with
// ENGINE_ENUM_NAMES (Engine/Core/EnumTraits.h).
//
// A description is an optional human-readable text per value, declared once beside the enum with
// QV_ENUM_DESCRIPTIONS at namespace scope; values left out have none:
//
//     enum class SoundType { Normal, RandomSounds };
//     ENGINE_ENUM_NAMES(SoundType, Normal, RandomSounds)
//     QV_ENUM_DESCRIPTIONS(SoundType, {Normal, "one clip"}, {RandomSounds, "a random clip of a set"})
//
// Pure functions; ConvertStringToEnum logs. Callable from any thread.

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/EnumTraits.h"

namespace QvTool {

/// The descriptions of an enum's values; an enum without QV_ENUM_DESCRIPTIONS has none.
template <class E>
struct EnumDescriptions {
    static constexpr std::array<std::pair<E, std::string_view>, 0> entries{};
};

namespace EnumTools {

namespace detail {
/// The enum's name without its namespaces ("SoundType"), as the compiler spells the type.
template <class E>
constexpr std::string_view TypeName() {
    constexpr std::string_view function = __PRETTY_FUNCTION__;
    constexpr std::string_view key = "E = ";
    constexpr std::size_t start = function.find(key) + key.size();
    constexpr std::string_view full = function.substr(start, function.find_first_of(";]", start) - start);
    constexpr std::size_t colons = full.rfind("::");
    return colons == std::string_view::npos ? full : full.substr(colons + 2);
}

/// The whole text (blanks around allowed) as a signed number; false when it is not one.
bool ParseInteger(std::string_view text, long long& value);
/// Logs the error of a text that names no value of the enum `typeName`.
void LogConvertError(std::string_view typeName, std::string_view text);
}  // namespace detail

/// The description declared for `value`; "" when it has none.
template <class E>
    requires std::is_enum_v<E>
std::string GetDescription(E value) {
    for (const auto& [v, text] : EnumDescriptions<E>::entries)
        if (v == value) return std::string(text);
    return {};
}

/// The value whose name is exactly `text`, or the value of the number `text` (blanks around
/// allowed) when it fits the enum's underlying type. Otherwise logs the error "Don't convert string
/// to <EnumName>, text:<text>" and gives the value 0.
template <class E>
    requires std::is_enum_v<E>
E ConvertStringToEnum(std::string_view text) {
    if (auto named = Engine::EnumFromName<E>(text)) return *named;
    using Underlying = std::underlying_type_t<E>;
    long long number = 0;
    if (detail::ParseInteger(text, number) && std::in_range<Underlying>(number))
        return static_cast<E>(static_cast<Underlying>(number));
    detail::LogConvertError(detail::TypeName<E>(), text);
    return static_cast<E>(0);
}

/// Every named value of `E` in declaration order; empty for an enum without names.
template <class E>
    requires std::is_enum_v<E>
std::vector<E> EnumConvertArray() {
    std::vector<E> values;
    values.reserve(Engine::EnumTraits<E>::entries.size());
    for (const auto& entry : Engine::EnumTraits<E>::entries) values.push_back(entry.first);
    return values;
}

}  // namespace EnumTools
}  // namespace QvTool

/// Declares descriptions of some of `Enum`'s values as {Value, "text"} pairs.
#define QV_ENUM_DESCRIPTIONS(Enum, ...)                                                                \
    template <>                                                                                        \
    struct QvTool::EnumDescriptions<Enum> {                                                            \
        static constexpr auto entries = [] {                                                           \
            using enum Enum;                                                                           \
            return std::to_array<std::pair<Enum, std::string_view>>({__VA_ARGS__});                    \
        }();                                                                                           \
    };
