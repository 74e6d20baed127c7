#include "QvTools/Tools/Extension/QvExtensionText.h"

#include <array>
#include <charconv>

#include "Engine/UI/Text.h"
#include "QvTools/Tools/Utility/InvariantNumber.h"

namespace QvTool::QvExtension {
namespace {

// A lone first character is the whole text, so converting the first one covers short texts too;
// multi-byte UTF-8 characters are never ASCII letters and stay unchanged.
std::string WithFirst(std::string_view str, char (*convert)(char)) {
    std::string out(str);
    if (!out.empty()) out[0] = convert(out[0]);
    return out;
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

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

std::string FirstLetterToUpper(std::string_view str) { return WithFirst(str, &AsciiUpper); }
std::string FirstLetterToLower(std::string_view str) { return WithFirst(str, &AsciiLower); }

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
