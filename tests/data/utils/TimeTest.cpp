/*
 * Checks the conversion of dates to unsigned 32-bit Unix seconds, including through a replaced
 * clock, and the rounding rules of TimeSpan.
 */
#include "data/utils/TimeSpan.h"
#include "data/utils/TimeUtils.h"
#include "platform/time/TimeSource.h"

#include <gtest/gtest.h>

using namespace lobwick::data;

namespace {

constexpr double kBuildMs = 1566565797000.0;  // 2019-08-23 13:09:57 UTC
constexpr double kHour = TimeSpan::MILLISECONDS_IN_HOUR;

TEST(Timestamp, WholeSecondsOfUnixTime) {
    EXPECT_EQ(timestamp(Date{kBuildMs}), 1566565797u);
    EXPECT_EQ(timestamp(Date{kBuildMs + 999}), 1566565797u);
    // -1500 ms is cut to -1 s, not floored to -2, and -1 modulo 2^32 is 4294967295.
    EXPECT_EQ(timestamp(Date{-1500}), 4294967295u) << "before 1970 wraps";
    EXPECT_EQ(timestamp(Date{4294967296.0 * 1000 + 2000}), 2u) << "2^32 seconds on wraps";
}

TEST(Timestamp, NowReadsTheInjectableClock) {
    lobwick::platform::VirtualTimeSource clock(1566565797.25);
    lobwick::platform::ScopedTimeSource scoped(clock);
    EXPECT_EQ(timestamp(Date::now()), 1566565797u);
    clock.advance(3600);
    EXPECT_EQ(timestamp(Date::now()), 1566569397u);
}

TEST(TimeSpan, DaysBetweenDates) {
    Date a{kBuildMs};
    struct Case {
        double offset;
        int days;
    } cases[] = {{23 * kHour, 0}, {25 * kHour, 1}, {-23 * kHour, 0}, {-25 * kHour, -1}, {48 * kHour, 2}};
    // Days are cut toward zero: -25 h gives -1, where flooring would give -2.
    for (const auto& c : cases)
        EXPECT_EQ(TimeSpan::fromDates(a, Date{a.time + c.offset}).days(), c.days) << c.offset / kHour << " h";
}

TEST(TimeSpan, FloorsItsMilliseconds) {
    // Construction floors instead, so -1.1 becomes -2 and not -1.
    EXPECT_EQ(TimeSpan(1.9).totalMilliseconds(), 1);
    EXPECT_EQ(TimeSpan(-1.1).totalMilliseconds(), -2);
}

}  // namespace
