#pragma once
// Stored values as they appear in log lines: whole when short, else cut to their first
// kMaxBytes bytes with their full length given. A save record can hold megabytes in one field,
// and one unreadable field must not turn into a log line of that size. Any thread; no state.

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

struct LogText {
    static constexpr std::size_t kMaxBytes = 256;

    /// `value` when it has at most kMaxBytes bytes; else its first kMaxBytes bytes or fewer (a
    /// UTF-8 character is never split), "…" and " (<length> bytes)".
    static std::string Cut(std::string_view value);
    /// The same between two `quote` characters, the length after the closing one:
    /// 'abc…' (70000 bytes).
    static std::string Quote(std::string_view value, char quote = '\'');
};

}  // namespace Engine
