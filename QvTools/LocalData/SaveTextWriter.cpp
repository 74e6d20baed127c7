/*
 * Builds the save text in one string, passing every key and value through the escaper so that a
 * quote or backslash inside them cannot break the JSON.
 */
#include "QvTools/LocalData/SaveTextWriter.h"

namespace QvTool {

std::string SaveTextWriter::ConvertDictToJson(const OrderedMap<std::string, std::string>& dict) {
    std::string text = "{";
    for (const auto& [key, value] : dict) {
        // Before the first entry the text is only the brace, length 1; even an empty key and value
        // bring it to 6, so later entries get the separator.
        if (text.size() > 2) text += ", ";
        text += '"';
        AppendEscaped(text, key);
        text += "\":\"";
        AppendEscaped(text, value);
        text += '"';
    }
    text += '}';
    return text;
}

void SaveTextWriter::AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
}

}  // namespace QvTool
