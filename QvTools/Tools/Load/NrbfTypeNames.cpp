#include "QvTools/Tools/Load/NrbfTypeNames.h"

namespace QvTool::NrbfTypeNames {

namespace {

std::string Qualified(std::string_view type, std::string_view corlib) {
    return "[" + std::string(type) + ", " + std::string(corlib) + "]";
}

// Stands for the library text when a name is built as a pattern; never occurs in a real name.
constexpr std::string_view kAnyLibrary = "\x1F";

// A library display name: a simple name, then ", key=value" parts; no brackets.
bool IsLibraryText(std::string_view text) {
    if (text.empty() || text.find_first_of("[]") != std::string_view::npos) return false;
    const size_t comma = text.find(',');
    return comma != 0;
}

}  // namespace

std::string Int32Int64Dictionary(std::string_view corlib) {
    return "System.Collections.Generic.Dictionary`2[" + Qualified("System.Int32", corlib) + "," +
           Qualified("System.Int64", corlib) + "]";
}

std::string Int32Comparer(std::string_view corlib) {
    return "System.Collections.Generic.GenericEqualityComparer`1[" + Qualified("System.Int32", corlib) + "]";
}

std::string Int32Int64Pair(std::string_view corlib) {
    return "System.Collections.Generic.KeyValuePair`2[" + Qualified("System.Int32", corlib) + "," +
           Qualified("System.Int64", corlib) + "]";
}

std::string Int32Int64PairArray(std::string_view corlib) { return Int32Int64Pair(corlib) + "[]"; }

std::string StringList(std::string_view corlib) {
    return "System.Collections.Generic.List`1[" + Qualified("System.String", corlib) + "]";
}

std::string Pattern(std::string (*make)(std::string_view)) { return make(kAnyLibrary); }

bool Matches(std::string_view name, std::string_view pattern) {
    size_t p = 0, n = 0;
    while (p < pattern.size()) {
        const size_t hole = pattern.find(kAnyLibrary, p);
        const std::string_view literal = pattern.substr(p, hole - p);
        if (name.substr(n, literal.size()) != literal) return false;
        n += literal.size();
        if (hole == std::string_view::npos) break;
        // The library text runs to the "]" that closes its type argument.
        const size_t close = name.find(']', n);
        if (close == std::string_view::npos || !IsLibraryText(name.substr(n, close - n))) return false;
        n = close;
        p = hole + kAnyLibrary.size();
    }
    return n == name.size();
}

}  // namespace QvTool::NrbfTypeNames
