#pragma once
// The class names our binary object files hold, and the library names the writer gives them.
//
// The names of generic system classes embed the system library's display name; the writer uses
// kCorlib, and the reader accepts any non-empty library text without brackets there, so files
// written against another library version still read.

#include <string>
#include <string_view>

namespace QvTool::NrbfTypeNames {

inline constexpr std::string_view kCorlib = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
/// The library the toolkit's own serialisable classes are said to live in.
inline constexpr std::string_view kToolkitLibrary = "QvTools, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

std::string Int32Int64Dictionary(std::string_view corlib = kCorlib);
std::string Int32Comparer(std::string_view corlib = kCorlib);
std::string Int32Int64Pair(std::string_view corlib = kCorlib);
/// Int32Int64Pair + "[]".
std::string Int32Int64PairArray(std::string_view corlib = kCorlib);
std::string StringList(std::string_view corlib = kCorlib);

/// The name `make` builds, with a stand-in where the library text goes, for Matches.
std::string Pattern(std::string (*make)(std::string_view));
/// Whether `name` is the name of `pattern` for some system library display name.
bool Matches(std::string_view name, std::string_view pattern);

}  // namespace QvTool::NrbfTypeNames
