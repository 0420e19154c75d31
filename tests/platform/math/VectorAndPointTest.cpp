/*
 * Checks the arithmetic, products, distances and normalizing of Vector3D and Point. Normalizing
 * changes the object in place, and a zero vector or point stays as it is.
 */
#include "platform/math/Point.h"
#include "platform/math/Vector3D.h"

#include <gtest/gtest.h>

#include <cmath>

using lobwick::platform::Point;
using lobwick::platform::Vector3D;

TEST(Vector3D, ArithmeticAndProducts) {
    struct Case {
        Vector3D a, b;
        Vector3D sum, difference, cross;
        double dot, distance;
    };
    // The first two rows swap their operands: the cross product and the difference change sign,
    // the rest stays. In the third, the dot product is 4 + 10 + 18 = 32.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, -1, 0}, {0, 0, 1}, 0, std::sqrt(2.0)},
        {{0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {-1, 1, 0}, {0, 0, -1}, 0, std::sqrt(2.0)},
        {{1, 2, 3}, {4, 5, 6}, {5, 7, 9}, {-3, -3, -3}, {-3, 6, -3}, 32, std::sqrt(27.0)},
        {{-2, 0.5, 4}, {-2, 0.5, 4}, {-4, 1, 8}, {0, 0, 0}, {0, 0, 0}, 20.25, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << "," << c.a.z);
        EXPECT_EQ(c.a + c.b, c.sum);
        EXPECT_EQ(c.a - c.b, c.difference);
        EXPECT_EQ(c.a.cross(c.b), c.cross);
        EXPECT_DOUBLE_EQ(c.a.dot(c.b), c.dot);
        EXPECT_DOUBLE_EQ(Vector3D::distance(c.a, c.b), c.distance);
        EXPECT_DOUBLE_EQ(Vector3D::distance(c.b, c.a), c.distance);
    }
    // Step by step: (2, -4, 6), then (3, -3, 7), then (3, -3, 0).
    Vector3D v{1, -2, 3};
    v *= 2;
    v += {1, 1, 1};
    v -= {0, 0, 7};
    EXPECT_EQ(v, Vector3D(3, -3, 0));
    EXPECT_EQ(0.5 * v, Vector3D(1.5, -1.5, 0));
    EXPECT_EQ(-v, Vector3D(-3, 3, 0));
}

TEST(Vector3D, NormalizeReturnsOldLengthAndLeavesZeroAlone) {
    Vector3D v{3, 0, 4};
    EXPECT_DOUBLE_EQ(v.lengthSquared(), 25);
    EXPECT_DOUBLE_EQ(v.normalize(), 5);
    EXPECT_DOUBLE_EQ(v.x, 0.6);
    EXPECT_DOUBLE_EQ(v.z, 0.8);
    EXPECT_DOUBLE_EQ(v.length(), 1);
    EXPECT_DOUBLE_EQ(Vector3D(0, -7, 0).normalized().y, -1);

    // A zero vector has no direction: normalize returns its length of 0 and leaves the components
    // at 0, not NaN.
    Vector3D zero;
    EXPECT_EQ(zero.normalize(), 0);
    EXPECT_EQ(zero, Vector3D());
    EXPECT_EQ(zero.normalized(), Vector3D());
}

TEST(Point, LengthDistanceAndNormalizeToALength) {
    Point p{3, 4};
    EXPECT_DOUBLE_EQ(p.length(), 5);
    EXPECT_DOUBLE_EQ(Point::distance({1, 1}, {4, 5}), 5);
    EXPECT_EQ(p + Point(1, -1), Point(4, 3));
    EXPECT_EQ(p - Point(1, -1), Point(2, 5));
    EXPECT_EQ(p * 2, Point(6, 8));

    // The argument is the new length: (3, 4) of length 5 is doubled to (6, 8). Without an argument
    // the length becomes 1.
    p.normalize(10);
    EXPECT_DOUBLE_EQ(p.x, 6);
    EXPECT_DOUBLE_EQ(p.y, 8);
    p.normalize();
    EXPECT_DOUBLE_EQ(p.length(), 1);

    Point zero;
    zero.normalize();
    EXPECT_EQ(zero, Point());
}
