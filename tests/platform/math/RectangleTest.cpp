/*
 * Checks the edges, containment, intersection and union of Rectangle, which is given as x, y,
 * width and height. A zero or negative size counts as empty.
 */
#include "platform/math/Rectangle.h"

#include <gtest/gtest.h>

using lobwick::platform::Point;
using lobwick::platform::Rectangle;

TEST(Rectangle, EdgesAndEmptiness) {
    // The far edges are sums: right is 10 + 30 = 40 and bottom is 20 + 40 = 60.
    Rectangle r{10, 20, 30, 40};
    EXPECT_EQ(r.left(), 10);
    EXPECT_EQ(r.right(), 40);
    EXPECT_EQ(r.top(), 20);
    EXPECT_EQ(r.bottom(), 60);
    EXPECT_FALSE(r.isEmpty());
    EXPECT_TRUE(Rectangle(0, 0, 0, 5).isEmpty());
    EXPECT_TRUE(Rectangle(0, 0, 5, -1).isEmpty());
}

TEST(Rectangle, ContainsIsHalfOpen) {
    const Rectangle r{0, 0, 10, 5};
    struct Case {
        Point p;
        bool inside;
    };
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so two
    // rectangles side by side never both claim a point on their shared edge.
    const Case cases[] = {
        {{0, 0}, true},  {{9.999, 4.999}, true}, {{5, 2}, true},       {{10, 2}, false},
        {{5, 5}, false}, {{-0.001, 2}, false},   {{5, -0.001}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(r.contains(c.p), c.inside);
    }
    EXPECT_FALSE(Rectangle(0, 0, 0, 0).contains(0, 0));
}

TEST(Rectangle, IntersectionAndUnion) {
    struct Case {
        Rectangle a, b;
        bool intersects;
        Rectangle intersection, unionOf;
    };
    // In the row with the rectangles apart, the union runs from -5 to 1 on both axes, hence a size
    // of 6.
    const Case cases[] = {
        // overlapping
        {{0, 0, 10, 10}, {5, 5, 10, 10}, true, {5, 5, 5, 5}, {0, 0, 15, 15}},
        // one inside the other
        {{0, 0, 10, 10}, {2, 3, 4, 5}, true, {2, 3, 4, 5}, {0, 0, 10, 10}},
        // touching edges share no area
        {{0, 0, 10, 10}, {10, 0, 5, 5}, false, {}, {0, 0, 15, 10}},
        // apart
        {{0, 0, 1, 1}, {-5, -5, 2, 2}, false, {}, {-5, -5, 6, 6}},
        // an empty rectangle adds nothing to a union, even far away
        {{1, 2, 3, 4}, {100, 100, 0, 0}, false, {}, {1, 2, 3, 4}},
        {{100, 100, 0, 0}, {1, 2, 3, 4}, false, {}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b.x << "," << c.b.y << "," << c.b.width << "," << c.b.height);
        EXPECT_EQ(c.a.intersects(c.b), c.intersects);
        // Overlap and union must not depend on the order of the operands, so both are checked both
        // ways.
        EXPECT_EQ(c.b.intersects(c.a), c.intersects);
        EXPECT_EQ(c.a.intersection(c.b), c.intersection);
        EXPECT_EQ(c.a.unionWith(c.b), c.unionOf);
        EXPECT_EQ(c.b.unionWith(c.a), c.unionOf);
    }
}
