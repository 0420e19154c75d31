/*
 * Hit tests, overlaps and unions, worked out on edges and turned back into a corner and a size.
 */
#include "platform/math/Rectangle.h"

#include <algorithm>

namespace lobwick::platform {

bool Rectangle::contains(double px, double py) const {
    return px >= left() && px < right() && py >= top() && py < bottom();
}

bool Rectangle::intersects(const Rectangle& o) const {
    return !intersection(o).isEmpty();
}

Rectangle Rectangle::intersection(const Rectangle& o) const {
    if (isEmpty() || o.isEmpty()) return {};
    double l = std::max(left(), o.left()), t = std::max(top(), o.top());
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Spans of 0 to 10 and 10 to 20 give l = 10 and r = 10, which is no overlap.
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

Rectangle Rectangle::unionWith(const Rectangle& o) const {
    // An empty operand is dropped, not merged, because its position would still stretch the
    // result.
    if (isEmpty()) return o.isEmpty() ? Rectangle{} : o;
    if (o.isEmpty()) return *this;
    double l = std::min(left(), o.left()), t = std::min(top(), o.top());
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
}

}  // namespace lobwick::platform
