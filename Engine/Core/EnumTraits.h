#pragma once
// Names of enum values, which C++ cannot list by itself.
//
// An enum that data, logs or save records name declares its values once, in value order:
//
//     enum class ED_PlayerData { LevelScore, TotalScore };
//     ENGINE_ENUM_NAMES(ED_PlayerData, LevelScore, TotalScore)
//
// at namespace scope, next to the enum. EnumTraits<E>::entries then lists (value, name) pairs in the
// order given, and the helpers below look names and values up. An enum without the declaration has
// no names: the helpers give nothing for it.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

template <class E>
struct EnumTraits {
    static constexpr bool hasNames = false;
    static constexpr std::array<std::pair<E, std::string_view>, 0> entries{};
};

/// The value's name; "" for a value without one.
template <class E>
std::string_view EnumName(E value) {
    for (const auto& [v, name] : EnumTraits<E>::entries)
        if (v == value) return name;
    return {};
}

/// The value of that exact name; nothing when no value has it.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [v, n] : EnumTraits<E>::entries)
        if (n == name) return v;
    return std::nullopt;
}

namespace EnumDetail {
/// Splits "A, B, C" (the macro's argument text) into names.
template <std::size_t N>
constexpr std::array<std::string_view, N> SplitNames(std::string_view text) {
    std::array<std::string_view, N> names{};
    for (std::size_t index = 0; index < N && !text.empty(); ++index) {
        const std::size_t comma = text.find(',');
        std::string_view piece = text.substr(0, comma);
        const std::size_t start = piece.find_first_not_of(' ');
        piece.remove_prefix(start == std::string_view::npos ? piece.size() : start);
        names[index] = piece.substr(0, piece.find(' '));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return names;
}

template <class E, std::size_t N>
constexpr std::array<std::pair<E, std::string_view>, N> Pair(const std::array<E, N>& values, std::string_view text) {
    const auto names = SplitNames<N>(text);
    std::array<std::pair<E, std::string_view>, N> entries{};
    for (std::size_t i = 0; i < N; ++i) entries[i] = {values[i], names[i]};
    return entries;
}
}  // namespace EnumDetail

}  // namespace Engine

/// Declares the names of `Enum`'s values; list every value, in value order.
#define ENGINE_ENUM_NAMES(Enum, ...)                                                                   \
    template <>                                                                                        \
    struct Engine::EnumTraits<Enum> {                                                                  \
        static constexpr bool hasNames = true;                                                         \
        static constexpr auto entries = [] {                                                           \
            using enum Enum;                                                                           \
            constexpr std::array values{__VA_ARGS__};                                                  \
            return ::Engine::EnumDetail::Pair<Enum, values.size()>(values, #__VA_ARGS__);              \
        }();                                                                                           \
    };
