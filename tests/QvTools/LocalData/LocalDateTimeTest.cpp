/*
 * Checks the conversion between calendar parts and tick counts in both directions, and the
 * replaceable clock behind Now.
 */
#include "QvTools/LocalData/LocalDateTime.h"

#include <gtest/gtest.h>

#include <array>

using QvTool::LocalDateTime;

TEST(LocalDateTime, TicksCountFromYearOneOnTheWallClock) {
    struct Case {
        int y, mo, d, h, mi, s;
        std::int64_t ticks;
    };
    // The last row is the start of the final second of year 9999; the other 9'999'999 ticks of
    // that second reach kMaxTicks.
    for (const Case& c : {Case{1, 1, 1, 0, 0, 0, 0}, Case{2024, 1, 1, 12, 0, 0, 638397072000000000},
                          Case{2024, 2, 29, 23, 59, 59, 638448479990000000},
                          Case{9999, 12, 31, 23, 59, 59, LocalDateTime::kMaxTicks - 9'999'999}}) {
        const LocalDateTime time = LocalDateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(time.ticks, c.ticks) << c.y << "-" << c.mo << "-" << c.d;
        // Five extra ticks are less than a second, so ToParts must drop them.
        const LocalDateTime::Parts p = LocalDateTime{time.ticks + 5}.ToParts();
        EXPECT_EQ((std::array{p.year, p.month, p.day, p.hour, p.minute, p.second}),
                  (std::array{c.y, c.mo, c.d, c.h, c.mi, c.s}));
    }
}

TEST(LocalDateTime, NowFollowsTheClockSeam) {
    LocalDateTime::clock = [] { return LocalDateTime{123'456'789}; };
    EXPECT_EQ(LocalDateTime::Now().ticks, 123'456'789);
    EXPECT_EQ(LocalDateTime::Now().WholeSeconds().ticks, 120'000'000);
    // The clock is static; a null one makes Now read real time again.
    LocalDateTime::clock = nullptr;
    EXPECT_GT(LocalDateTime::Now().ticks, LocalDateTime::FromParts(2020, 1, 1).ticks);
}
