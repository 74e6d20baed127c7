#include "QvTools/Tools/Extension/QvExtensionText.h"

#include <array>
#include <charconv>
#include <utility>

#include "Engine/UI/Text.h"
#include "QvTools/Tools/Utility/InvariantNumber.h"

namespace QvTool::QvExtension {
namespace {

// Simple case pairs of the Latin, Greek and Cyrillic letters: capitals first..last (every
// `step`-th code point) whose small letters lie `delta` above.
struct CaseRun {
    char32_t first;
    char32_t last;
    char32_t delta;
    char32_t step;
};
constexpr CaseRun kCaseRuns[] = {
    {0x0041, 0x005A, 32, 1}, {0x00C0, 0x00D6, 32, 1}, {0x00D8, 0x00DE, 32, 1},                           // Latin-1
    {0x0100, 0x012E, 1, 2},  {0x0132, 0x0136, 1, 2},  {0x0139, 0x0147, 1, 2},  {0x014A, 0x0176, 1, 2},
    {0x0179, 0x017D, 1, 2},                                                                              // Extended-A
    {0x0386, 0x0386, 38, 1}, {0x0388, 0x038A, 37, 1}, {0x038C, 0x038C, 64, 1}, {0x038E, 0x038F, 63, 1},
    {0x0391, 0x03A1, 32, 1}, {0x03A3, 0x03AB, 32, 1}, {0x03D8, 0x03EE, 1, 2},                            // Greek
    {0x0400, 0x040F, 80, 1}, {0x0410, 0x042F, 32, 1}, {0x0460, 0x0480, 1, 2},  {0x048A, 0x04BE, 1, 2},
    {0x04C1, 0x04CD, 1, 2},  {0x04D0, 0x04FE, 1, 2},  {0x0500, 0x052E, 1, 2},                            // Cyrillic
};
// Letters whose other case lies outside their run, or that change one way only.
constexpr std::pair<char32_t, char32_t> kToUpperExtra[] = {
    {0x00B5, 0x039C}, {0x00FF, 0x0178}, {0x0131, 0x0049}, {0x017F, 0x0053}, {0x03C2, 0x03A3}, {0x04CF, 0x04C0}};
constexpr std::pair<char32_t, char32_t> kToLowerExtra[] = {{0x0178, 0x00FF}, {0x0130, 0x0069}, {0x04C0, 0x04CF}};

char32_t ToUpper(char32_t c) {
    for (const auto& [from, to] : kToUpperExtra)
        if (c == from) return to;
    for (const CaseRun& run : kCaseRuns)
        if (c >= run.first + run.delta && c <= run.last + run.delta && (c - run.first - run.delta) % run.step == 0)
            return c - run.delta;
    return c;
}

char32_t ToLower(char32_t c) {
    for (const auto& [from, to] : kToLowerExtra)
        if (c == from) return to;
    for (const CaseRun& run : kCaseRuns)
        if (c >= run.first && c <= run.last && (c - run.first) % run.step == 0) return c + run.delta;
    return c;
}

// The first UTF-8 character of `text` when it is one of one or two bytes (every cased letter
// above); `length` 0 otherwise.
char32_t FirstCharacter(std::string_view text, std::size_t& length) {
    length = 0;
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    if ((lead & 0xE0) != 0xC0 || lead < 0xC2 || text.size() < 2) return 0;
    const auto trail = static_cast<unsigned char>(text[1]);
    if ((trail & 0xC0) != 0x80) return 0;
    length = 2;
    return static_cast<char32_t>((lead & 0x1F) << 6 | (trail & 0x3F));
}

std::string Utf8(char32_t c) {
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
}

// A lone first character is the whole text, so converting the first one covers short texts too.
std::string WithFirst(std::string_view str, char32_t (*convert)(char32_t)) {
    std::size_t length = 0;
    const char32_t first = FirstCharacter(str, length);
    if (length == 0) return std::string(str);
    return Utf8(convert(first)) + std::string(str.substr(length));
}

// The shortest text that reads back as the same value, as the float or double it is.
template <class Float>
std::string ShortestText(Float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string ToHtmlColor(std::string_view str, std::string_view colorCode) {
    std::string out = "<color=";
    out += colorCode;
    out += ">";
    out += str;
    out += "</color>";
    return out;
}

std::string InsertTextColor(std::string_view text, std::string_view colorCode) { return ToHtmlColor(text, colorCode); }

std::string ToHtmlColor(std::string_view str, const Engine::Color& color) {
    return ToHtmlColor(str, Engine::ColorUtility::ToHtmlStringRGBA(color));
}

std::string ToHtmlColor(std::string_view text, Engine::LogType logType) {
    switch (logType) {
        case Engine::LogType::Error:
        case Engine::LogType::Assert:
        case Engine::LogType::Exception: return ToHtmlColor(text, "#e5262a");
        case Engine::LogType::Warning: return ToHtmlColor(text, "#c89621");
        case Engine::LogType::Log: break;
    }
    return std::string(text);
}

std::string AddlineToText(std::string_view text) { return std::string(text) + "\n"; }

std::string FirstLetterToUpper(std::string_view str) { return WithFirst(str, &ToUpper); }
std::string FirstLetterToLower(std::string_view str) { return WithFirst(str, &ToLower); }

int ToInt(std::string_view str) {
    if (const auto value = InvariantNumber::ParseInt32(str)) return *value;
    Engine::Debug::LogError("parse int error : " + std::string(str));
    return 0;
}

void SetText(const Engine::Ref<Engine::Text>& text, std::string_view str) {
    if (Engine::Text* target = text.Get()) target->SetText(std::string(str));
}

namespace detail {

std::string NumberText(long long value) { return std::to_string(value); }
std::string NumberText(unsigned long long value) { return std::to_string(value); }

std::string NumberText(float value) { return ShortestText(value); }
std::string NumberText(double value) { return ShortestText(value); }

}  // namespace detail
}  // namespace QvTool::QvExtension
