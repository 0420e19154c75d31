/*
 * Checks three conversions from double to 32-bit integers against tables of inputs and results.
 * toInt32 cuts the fraction and holds at the ends of the range, toUint32 cuts and wraps modulo
 * 2^32, and roundToInt32 rounds before it holds. NaN and both infinities give 0 in all three.
 */
#include "platform/math/Numbers.h"

#include <gtest/gtest.h>

#include <limits>

using lobwick::platform::roundToInt32;
using lobwick::platform::toInt32;
using lobwick::platform::toUint32;

namespace {

constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST(Numbers, IntegerConversionsCutHoldOrWrapAndZeroNonFinite) {
    struct Case {
        double in;
        std::int32_t asInt;    // held at the ends
        std::uint32_t asUint;  // wrapped
    };
    // 4.5e9 - 4294967296 = 205032704 is the wrapped value, while the signed result stays at
    // 2147483647. -2.9 is cut to -2 before it wraps to 4294967294. 1e300 wraps to 0 because a
    // double that large is a multiple of 2^32.
    const Case cases[] = {
        {0, 0, 0},
        {2.9, 2, 2},
        {2.5, 2, 2},
        {-2.9, -2, 4294967294u},
        {2147483647, highest, 2147483647u},
        {2147483647.6, highest, 2147483647u},
        {2147483648.0, highest, 2147483648u},
        {-2147483648.4, lowest, 2147483648u},
        {-2147483649.0, lowest, 2147483647u},
        {4294967296.0, highest, 0},
        {4294967297.5, highest, 1},
        {4.5e9, highest, 205032704u},
        {-4294967297.0, lowest, 4294967295u},
        {1e20, highest, 1661992960u},
        {1e300, highest, 0},
        {-1e300, lowest, 0},
        {nan, 0, 0},
        {inf, 0, 0},
        {-inf, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in);
        EXPECT_EQ(toInt32(c.in), c.asInt);
        EXPECT_EQ(toUint32(c.in), c.asUint);
    }
}

// Halves go towards positive infinity, not away from zero: 2.5 gives 3 but -2.5 gives -2.
TEST(Numbers, RoundingTakesHalvesUpAndHoldsTheEnds) {
    const struct {
        double in;
        std::int32_t out;
    } cases[] = {
        {2.5, 3},
        {-2.5, -2},
        {2.4999, 2},
        {-0.4, 0},
        {2147483646.6, highest},
        {2147483647.6, highest},
        {-2147483648.4, lowest},
        {-2147483649.5, lowest},
        {4.5e9, highest},
        {1e300, highest},
        {-1e300, lowest},
        {nan, 0},
        {inf, 0},
        {-inf, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in);
        EXPECT_EQ(roundToInt32(c.in), c.out);
    }
}
