/*
 * Backs the enum templates with their non-template parts, a strict integer parser and the
 * conversion error log.
 */
#include "QvTools/Tools/Enum/EnumTools.h"

#include <charconv>

#include "Engine/Core/Debug.h"

namespace QvTool::EnumTools::detail {

bool ParseInteger(std::string_view text, long long& value) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    // For " 42 " first is 1 and the last non-blank is 2, so the length is 2.
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // from_chars takes no '+' sign.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // Requiring ptr == end refuses "12abc", of which from_chars reads only 12; a number too large
    // for long long fails through error.
    return error == std::errc() && ptr == end;
}

void LogConvertError(std::string_view typeName, std::string_view text) {
    Engine::Debug::LogError("Don't convert string to " + std::string(typeName) + ", text:" + std::string(text));
}

}  // namespace QvTool::EnumTools::detail
