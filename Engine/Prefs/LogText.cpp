#include "Engine/Prefs/LogText.h"

namespace Engine {
namespace {

// The length of the head kept of `value`: at most kMaxBytes, ending before a UTF-8 continuation byte.
std::size_t HeadLength(std::string_view value) {
    std::size_t length = LogText::kMaxBytes;
    while (length > 0 && (static_cast<unsigned char>(value[length]) & 0xC0) == 0x80) --length;
    return length;
}

std::string Length(std::string_view value) { return " (" + std::to_string(value.size()) + " bytes)"; }

}  // namespace

std::string LogText::Cut(std::string_view value) {
    if (value.size() <= kMaxBytes) return std::string(value);
    return std::string(value.substr(0, HeadLength(value))) + "…" + Length(value);
}

std::string LogText::Quote(std::string_view value, char quote) {
    if (value.size() <= kMaxBytes) return quote + std::string(value) + quote;
    return quote + std::string(value.substr(0, HeadLength(value))) + "…" + quote + Length(value);
}

}  // namespace Engine
