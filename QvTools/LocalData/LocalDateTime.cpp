/*
 * Converts between calendar parts and 100 ns ticks by plain integer arithmetic, and reads the
 * local clock. Both conversions count years from March, which puts the leap day at the end of a
 * year.
 */
#include "QvTools/LocalData/LocalDateTime.h"

#include <chrono>
#include <ctime>

namespace QvTool {

namespace {

// Days since 0001-01-01 of the proleptic Gregorian calendar (H. Hinnant's days_from_civil,
// shifted from 1970 to year 1).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February belong to the previous March-based year.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the days in 400 years. 0001-01-01 becomes year 0 with doy 306, so subtracting 306
    // makes it day 0; 2024-01-01 gives 5 * 146097 + 8706 - 306 = 738885.
    return era * 146097 + static_cast<std::int64_t>(doe) - 306;
}

}  // namespace

LocalDateTime LocalDateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t seconds = static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second;
    return {days * kTicksPerDay + seconds * kTicksPerSecond};
}

LocalDateTime::Parts LocalDateTime::ToParts() const {
    // civil_from_days, the inverse of DaysFromCivil.
    const std::int64_t z = ticks / kTicksPerDay + 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365: doe 8706 gives (8706 - 5) / 365 = 23.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    const std::int64_t secondOfDay = (ticks % kTicksPerDay) / kTicksPerSecond;
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d), static_cast<int>(secondOfDay / 3600),
            static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60)};
}

LocalDateTime LocalDateTime::Now() {
    if (clock) return clock();
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto below = now - std::chrono::system_clock::from_time_t(seconds);
    const std::int64_t subTicks = std::chrono::duration_cast<std::chrono::nanoseconds>(below).count() / 100;
    LocalDateTime time = FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                   local.tm_sec);
    // The calendar parts stop at the second, so the rest is added here; a remainder outside one
    // second is dropped.
    time.ticks += subTicks > 0 && subTicks < kTicksPerSecond ? subTicks : 0;
    return time;
}

}  // namespace QvTool
