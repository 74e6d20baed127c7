#pragma once
// InvariantNumber: number texts of save records, tables, parameters and helpers, the same in
// every locale.
//
// Integers: optional white space, at most one leading '+' or '-', decimal digits, optional white
// space; nothing else (no decimal point, no group separator) and no overflow. Floats also take
// ',' group separators in the whole part, one '.', and an exponent; a value beyond the float
// range reads as an infinity of its sign. White space is space and U+0009 to U+000D.
// Any thread; no state.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QvTool {

struct InvariantNumber {
    static std::optional<std::int32_t> ParseInt32(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    /// Optional white space and '+' around a plain decimal number (point, exponent; no groups).
    static std::optional<double> ParseDouble(std::string_view text);
    /// The shortest text that reads back as the same float ("2.5", "1E+20", "-0.001").
    static std::string FormatFloat(float value);
};

}  // namespace QvTool
