#include "data/utils/NumberUtils.h"
#include "data/utils/StringUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using lobwick::data::StringUtils;

namespace {

struct VersionCase {
    const char* version;
    const char* build;
    std::int32_t expected;
};

class VersionAsInt : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionAsInt, Number) {
    const auto& c = GetParam();
    EXPECT_EQ(StringUtils::versionAsInt(c.version, c.build), c.expected) << c.version << " build " << c.build;
}

INSTANTIATE_TEST_SUITE_P(Cases, VersionAsInt,
                         ::testing::Values(VersionCase{"2.7.0", "427.0.1", 2074270},  // not 2070427
                                           VersionCase{"1.0.2", "", 1000200}, VersionCase{"1.3.0", "", 1030000},
                                           VersionCase{"2.7", "12", 12},            // two parts count 0
                                           VersionCase{"1.3.0.9", "", 1030000},      // fourth part ignored
                                           VersionCase{"2.7.0", "", 2070000}, VersionCase{"2.7.0", "12", 2070012},
                                           VersionCase{"1.x.0", "", 1000000},        // not a number counts 0
                                           VersionCase{"", "", 0}));

TEST(VersionAsIntWithBuild, AddsTheGivenInteger) {
    EXPECT_EQ(StringUtils::versionAsIntWithBuild("1.6.0", 12), 1060012);
    EXPECT_EQ(StringUtils::versionAsIntOriginal("2.7.0"), 2070000);
}

TEST(NumberRules, IntConversion) {
    using lobwick::data::toInt;
    using lobwick::data::toUint;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double in;
        std::int32_t asInt;
        std::uint32_t asUint;
    } cases[] = {
        {nan, 0, 0},
        {inf, 0, 0},
        {-inf, 0, 0},
        {1.9, 1, 1},
        {-1.9, -1, 4294967295u},
        {2147483648.0, -2147483647 - 1, 2147483648u},
        {4294967296.0 + 5, 5, 5},
        {-4294967296.0 * 3 - 2, -2, 4294967294u},
        {1e300, 0, 0},  // a multiple of 2^32
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toInt(c.in), c.asInt) << c.in;
        EXPECT_EQ(toUint(c.in), c.asUint) << c.in;
    }
}

}  // namespace
