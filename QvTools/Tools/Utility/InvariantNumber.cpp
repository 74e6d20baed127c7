/*
 * Converts between text and numbers through from_chars and to_chars, which ignore the locale. The
 * parsers trim the text, deal with the signs from_chars does not take, and accept a result only
 * when the whole text was consumed. ParseFloat goes further: it checks the text by hand while
 * building a copy without '+' and commas, then converts that copy. Unusable text gives an empty
 * optional, not an exception.
 */
#include "QvTools/Tools/Utility/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace QvTool {

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class I>
std::optional<I> ParseInteger(std::string_view text) {
    text = Trim(text);
    // from_chars takes '-' but not '+', and nothing may follow the sign but digits.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    // For "-5" the digits start at 1. After a removed '+' this stays 0, so the '-' of "+-5" fails
    // the digit test below.
    const std::size_t digitsAt = !plus && !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() == digitsAt || !IsDigit(text[digitsAt])) return std::nullopt;
    I value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow sets ec, and leftover characters leave end short of the text: "12a" stops after 12
    // and is refused.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> InvariantNumber::ParseInt32(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}

std::optional<std::int64_t> InvariantNumber::ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<float> InvariantNumber::ParseFloat(std::string_view text) {
    text = Trim(text);
    std::string plain;
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (negative) plain += '-';
    bool anyDigit = false;
    // Commas are dropped wherever they stand in the whole part, without checking group sizes:
    // "1,234" and "12,34" both become "1234".
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == ','); ++i)
        if (text[i] != ',') plain += text[i], anyDigit = true;
    if (i < text.size() && text[i] == '.') {
        plain += text[i++];
        for (; i < text.size() && IsDigit(text[i]); ++i) plain += text[i], anyDigit = true;
    }
    // Digits on one side of the point are enough: ".5" and "5." pass, "." and "," do not.
    if (!anyDigit) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        if (i == text.size() || !IsDigit(text[i])) return std::nullopt;
        for (; i < text.size() && IsDigit(text[i]); ++i) plain += text[i];
    }
    if (i != text.size()) return std::nullopt;
    float value = 0.0f;
    auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too small rounds to zero, too large is an infinity; from_chars reports both alike, so
        // the magnitude is told apart in double range (or, beyond that, by the exponent's sign).
        double wide = 0.0;
        const auto wideResult = std::from_chars(plain.data(), plain.data() + plain.size(), wide);
        // 1e-50 still fits a double and is below 1, so it counts as tiny; 1e-400 does not fit, so
        // the exponent's sign decides.
        const bool negativeExponent = plain.find("e-") != std::string::npos || plain.find("E-") != std::string::npos;
        const bool tiny = wideResult.ec == std::errc() ? std::fabs(wide) < 1.0 : negativeExponent;
        if (tiny) return negative ? -0.0f : 0.0f;
        return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    }
    if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

std::optional<double> InvariantNumber::ParseDouble(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus sign but not a plus.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An out-of-range value gives nothing here, whereas ParseFloat turns it into zero or an
    // infinity.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string InvariantNumber::FormatFloat(float value) {
    char buffer[64];
    // Without a format, to_chars picks the shorter of fixed and scientific notation: 1e20 gives
    // "1e+20", whose 'e' is then made upper case.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

}  // namespace QvTool
