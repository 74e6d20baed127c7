#pragma once
// LocalDateTime: a local wall-clock date and time as a tick count, the unit of the save-time table.
//
// A tick is 100 ns; tick 0 is 0001-01-01 00:00:00 of the same wall clock (no time-zone
// conversion), so 2024-01-01 12:00:00 local is 638397072000000000. The valid range is
// 0001-01-01 to 9999-12-31 23:59:59.9999999. Main thread only (the clock seam is not locked).

#include <compare>
#include <cstdint>
#include <functional>

namespace QvTool {

struct LocalDateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    std::int64_t ticks = 0;

    auto operator<=>(const LocalDateTime&) const = default;

    /// The time of those calendar parts (month 1-12, day 1-31, hour 0-23); fields out of range
    /// are not checked.
    static LocalDateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    struct Parts {
        int year, month, day, hour, minute, second;
    };
    /// The calendar parts of this time (below-second ticks dropped).
    Parts ToParts() const;

    /// This time with everything below the second dropped.
    LocalDateTime WholeSeconds() const { return {ticks - ticks % kTicksPerSecond}; }

    /// The local wall-clock time now, to the tick; `clock` instead while it is set (tests).
    static LocalDateTime Now();
    static inline std::function<LocalDateTime()> clock;
};

}  // namespace QvTool
