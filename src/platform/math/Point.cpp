/*
 * Lengths and distances of 2D points, computed by GLM on converted copies.
 */
#include "platform/math/Point.h"

#include <glm/geometric.hpp>

namespace lobwick::platform {

double Point::length() const {
    return glm::length(toGlm());
}

void Point::normalize(double newLength) {
    double len = length();
    // One factor scales both parts: (3, 4) taken to length 10 is doubled to (6, 8).
    if (len > 0) *this = Point(toGlm() * (newLength / len));
}

double Point::distance(const Point& a, const Point& b) {
    return glm::distance(a.toGlm(), b.toGlm());
}

}  // namespace lobwick::platform
