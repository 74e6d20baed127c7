#pragma once
// Turning decoded bytes into the UTF-8 text the rest of the system expects. Pure; any thread.

#include <string>
#include <string_view>

namespace QvTool::Utf8Text {

/// `bytes` as valid UTF-8: every maximal ill-formed subsequence (a cut or stray byte, an overlong
/// form, a surrogate, a value past U+10FFFF) becomes one U+FFFD; well-formed text is unchanged.
std::string Repaired(std::string_view bytes);

}  // namespace QvTool::Utf8Text
