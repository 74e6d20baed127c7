#pragma once
// RichText: turns a UTF-8 string into UTF-16 units with the styling of rich-text tags.
//
// Tags: <color=#RGB>, <color=#RGBA>, <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> (the
// names of ColorUtility; the value may be in double quotes), <size=N> (N > 0, in text units),
// <b>, <i>, and their closing forms </color>, </size>, </b>, </i>. Tags nest; a closing tag ends the
// innermost open tag of its kind, and tags still open at the end apply to the end. Anything else
// in angle brackets (an unknown tag, a bad value, a closing tag with nothing open) is plain text.
// Every unit of a recognised tag is kept, marked `tag`, so indexes stay those of the raw string.
//
// Bytes that are not valid UTF-8 each give U+FFFD. Pure; any thread.

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Color.h"

namespace Engine {

struct StyledUnit {
    char16_t unit = 0;
    /// The whole code point on its first (or only) unit; 0 on the second unit of a surrogate pair.
    char32_t codePoint = 0;
    /// Part of a rich-text tag: drawn as nothing.
    bool tag = false;
    std::optional<Color> color;
    /// The <size> in effect, in text units; 0 when none is.
    int size = 0;
    bool bold = false;
    bool italic = false;
};

class RichText {
public:
    /// Units of `utf8`; with `richText` false every unit is plain text without styling.
    static std::vector<StyledUnit> Parse(const std::string& utf8, bool richText);
    /// The UTF-16 form of a UTF-8 string (invalid bytes as U+FFFD).
    static std::u16string ToUtf16(const std::string& utf8);
};

}  // namespace Engine
