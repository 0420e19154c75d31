#pragma once

#include <glm/vec2.hpp>

namespace lobwick::platform {

// A 2D point or vector of doubles (stage pixels, swipe vectors).
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double x_, double y_) : x(x_), y(y_) {}
    explicit Point(const glm::dvec2& v) : x(v.x), y(v.y) {}
    glm::dvec2 toGlm() const { return {x, y}; }

    double length() const;
    // Scales to the given length in place; a zero point stays zero.
    void normalize(double newLength = 1.0);
    static double distance(const Point& a, const Point& b);

    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator*(double s) const { return {x * s, y * s}; }
    Point& operator+=(const Point& o) { return *this = *this + o; }
    Point& operator-=(const Point& o) { return *this = *this - o; }
    bool operator==(const Point&) const = default;
};

}  // namespace lobwick::platform
