#pragma once
// LenientJsonReader: reads JSON text into JsonNodes, keeping the order of object members.
//
// Lenient where stored data needs it: raw control characters inside strings are taken as they
// stand (the save-record writer emits them), and "\/" and "\uXXXX" (surrogate pairs included;
// a lone surrogate becomes U+FFFD) are decoded besides the usual escapes. Strict elsewhere: one
// value, white space (space, tab, line feed, carriage return) around tokens, nothing after it.
// Nesting deeper than kMaxDepth is refused, so hostile text cannot exhaust the stack.
// Any thread; no state.

#include <optional>
#include <string>
#include <string_view>

#include "QvTools/Tools/Load/JsonNode.h"

namespace QvTool {

class LenientJsonReader {
public:
    static constexpr int kMaxDepth = 64;

    /// The value of `text`; nothing, with `error` saying what and at which byte, when it is not JSON.
    static std::optional<JsonNode> Parse(std::string_view text, std::string& error);
};

}  // namespace QvTool
