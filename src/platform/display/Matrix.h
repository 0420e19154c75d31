#pragma once

#include "platform/math/Point.h"
#include "platform/math/Rectangle.h"

namespace lobwick::platform {

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty (the field layout of cairo_matrix_t).
// The mutating operations append: m.scale(2, 2).translate(5, 0) scales first, then translates.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix identity() { return {}; }
    static Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Scale, then rotate (radians), then translate.
    static Matrix box(double sx, double sy, double radians, double dx, double dy);

    Matrix& translate(double dx, double dy);
    Matrix& scale(double sx, double sy);
    Matrix& rotate(double radians);
    // This transform followed by `then`.
    Matrix& concat(const Matrix& then);
    Matrix concatenated(const Matrix& then) const { return Matrix(*this).concat(then); }
    // Singular matrices invert to a transform that sends everything to the origin translation.
    Matrix inverted() const;
    Matrix& invert() { return *this = inverted(); }

    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    bool isTranslationOnly() const { return a == 1 && b == 0 && c == 0 && d == 1; }

    Point transformPoint(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // Axis-aligned bounds of the transformed rectangle (empty stays empty).
    Rectangle transformRect(const Rectangle& r) const;

    bool operator==(const Matrix&) const = default;
};

}  // namespace lobwick::platform
