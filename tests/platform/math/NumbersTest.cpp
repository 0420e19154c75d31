#include "platform/math/Numbers.h"

#include <gtest/gtest.h>

#include <limits>

using lobwick::platform::toInt32;
using lobwick::platform::toUint32;

TEST(Numbers, IntegerConversionsCutWrapAndZeroNonFinite) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double in;
        std::int32_t asInt;
        std::uint32_t asUint;
    };
    const Case cases[] = {
        {0, 0, 0},
        {2.9, 2, 2},
        {-2.9, -2, 4294967294u},
        {2147483647, 2147483647, 2147483647u},
        {2147483648.0, -2147483647 - 1, 2147483648u},
        {4294967296.0, 0, 0},
        {4294967297.5, 1, 1},
        {-4294967297.0, -1, 4294967295u},
        {1e20, 1661992960, 1661992960u},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
        {inf, 0, 0},
        {-inf, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in);
        EXPECT_EQ(toInt32(c.in), c.asInt);
        EXPECT_EQ(toUint32(c.in), c.asUint);
    }
}
