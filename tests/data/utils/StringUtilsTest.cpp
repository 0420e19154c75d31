/*
 * Checks how a dotted version and a build are packed into one integer, with a table for
 * versionAsInt and direct calls for its two siblings.
 */
#include "data/utils/StringUtils.h"

#include <gtest/gtest.h>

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

// The three parts weigh 1000000, 10000 and 100, and the build is added on top: 1.0.2 gives 1000000
// + 0 + 200 = 1000200. A dotted build is not cut at its first dot: 427.0.1 adds 4270 to 2070000.
INSTANTIATE_TEST_SUITE_P(Cases, VersionAsInt,
                         ::testing::Values(VersionCase{"2.7.0", "427.0.1", 2074270},  // not 2070427
                                           VersionCase{"1.0.2", "", 1000200},
                                           VersionCase{"1.3.0", "", 1030000},
                                           VersionCase{"2.7", "12", 12},         // two parts count 0
                                           VersionCase{"1.3.0.9", "", 1030000},  // fourth part ignored
                                           VersionCase{"2.7.0", "", 2070000},
                                           VersionCase{"2.7.0", "12", 2070012},
                                           VersionCase{"1.x.0", "", 1000000},  // not a number counts 0
                                           VersionCase{"", "", 0}));

TEST(VersionAsIntWithBuild, AddsTheGivenInteger) {
    EXPECT_EQ(StringUtils::versionAsIntWithBuild("1.6.0", 12), 1060012);
    EXPECT_EQ(StringUtils::versionAsIntOriginal("2.7.0"), 2070000);
}

}  // namespace
