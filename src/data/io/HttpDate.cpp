/*
 * Formats a millisecond time as an HTTP date in UTC, using integer arithmetic and fixed English
 * names, so neither locale nor time zone affects it.
 */
#include "data/io/HttpDate.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace lobwick::data {

namespace {

// Days since 1970-01-01 to a civil date (proleptic Gregorian), valid for any day count.
void civilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    // Moves day 0 to 1 March of year 0, which puts the leap day at the end of each counted year.
    // Day 0 of 1970 becomes 719468: era 4, year 1969, month index 10, hence January, and the last
    // line raises the year to 1970.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) ++y;
}

}  // namespace

std::string httpDate(const Date& date) {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // NaN or an infinity is written as the start of 1970, since converting it to an integer would
    // be undefined.
    const double ms = std::isfinite(date.time) ? date.time : 0;
    const auto seconds = static_cast<std::int64_t>(std::floor(ms / 1000.0));
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Division truncates toward zero, so times before 1970 need a borrow: -1 second becomes day -1
    // with 86399 seconds, 23:59:59 on 31 December 1969.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    std::int64_t year = 0;
    unsigned month = 0, day = 0;
    civilFromDays(days, year, month, day);
    const int weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s, %02u %s %lld %02d:%02d:%02d GMT", kDays[weekday], day,
                  kMonths[month - 1], static_cast<long long>(year), static_cast<int>(rest / 3600),
                  static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return buf;
}

}  // namespace lobwick::data
