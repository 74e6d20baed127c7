#pragma once
// SaveTextWriter: the stored text of a save record, one flat JSON object on one line.
//
//     {"LevelScore":"0", "TotalScore":"15", "HighestScore":"120"}
//
// Entries in the map's order joined by ", ", no space around ':', every value a JSON string.
// Keys and values escape exactly backslash, double quote, U+0008, tab, line feed, form feed and
// carriage return (\\ \" \b \t \n \f \r); every other byte, other control characters and UTF-8
// included, is written as it stands, and no "\u" escape is ever written. This text is a stored
// contract: LenientJsonReader reads it back unchanged. Any thread; no state.

#include <string>
#include <string_view>

#include "QvTools/Common/DataStructure/OrderedMap.h"

namespace QvTool {

struct SaveTextWriter {
    /// The save text of `dict`; "{}" when it is empty.
    static std::string ConvertDictToJson(const OrderedMap<std::string, std::string>& dict);
    /// Appends `text` with the seven escapes above.
    static void AppendEscaped(std::string& out, std::string_view text);
};

}  // namespace QvTool
