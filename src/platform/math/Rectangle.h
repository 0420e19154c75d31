#pragma once

#include "platform/math/Point.h"

namespace lobwick::platform {

// An axis-aligned rectangle in a y-down space: top is the smaller y.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rectangle() = default;
    constexpr Rectangle(double x_, double y_, double w, double h) : x(x_), y(y_), width(w), height(h) {}

    double left() const { return x; }
    double right() const { return x + width; }
    double top() const { return y; }
    double bottom() const { return y + height; }
    // No area: a zero or negative width or height.
    bool isEmpty() const { return !(width > 0 && height > 0); }

    // Half-open: the left and top edges are inside, the right and bottom edges are not.
    bool contains(double px, double py) const;
    bool contains(const Point& p) const { return contains(p.x, p.y); }
    // True only when the two share some area; touching edges do not count.
    bool intersects(const Rectangle& o) const;
    // The overlap, or an empty rectangle at 0,0 when there is none.
    Rectangle intersection(const Rectangle& o) const;
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rectangle unionWith(const Rectangle& o) const;

    bool operator==(const Rectangle&) const = default;
};

}  // namespace lobwick::platform
