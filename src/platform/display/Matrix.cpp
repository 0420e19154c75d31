/*
 * Composes, inverts and applies 2D affine transforms. scale and rotate build a small matrix and
 * pass it to concat, which appends it to the current one; translate only adds to tx and ty, since
 * an appended translation changes no other field.
 */
#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace lobwick::platform {

Matrix Matrix::box(double sx, double sy, double radians, double dx, double dy) {
    Matrix m = scaling(sx, sy);
    m.rotate(radians);
    m.translate(dx, dy);
    return m;
}

Matrix& Matrix::translate(double dx, double dy) {
    tx += dx;
    ty += dy;
    return *this;
}

Matrix& Matrix::scale(double sx, double sy) {
    return concat(scaling(sx, sy));
}

Matrix& Matrix::rotate(double radians) {
    const double cs = std::cos(radians), sn = std::sin(radians);
    return concat({cs, sn, -sn, cs, 0, 0});
}

Matrix& Matrix::concat(const Matrix& m) {
    // The old values are copied because each line below overwrites a field that later lines still
    // read.
    const Matrix t = *this;
    a = t.a * m.a + t.b * m.c;
    b = t.a * m.b + t.b * m.d;
    c = t.c * m.a + t.d * m.c;
    d = t.c * m.b + t.d * m.d;
    tx = t.tx * m.a + t.ty * m.c + m.tx;
    ty = t.tx * m.b + t.ty * m.d + m.ty;
    return *this;
}

Matrix Matrix::inverted() const {
    const double det = a * d - b * c;
    // With no usable determinant to divide by, the result sends each point to (-tx, -ty).
    if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, -tx, -ty};
    Matrix r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // With a = d = 2 and tx = 10, r.a is 0.5 and r.tx is -5, so 10 maps back to 0.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
    if (r.isEmpty()) return {};
    const Point p[4] = {transformPoint({r.left(), r.top()}), transformPoint({r.right(), r.top()}),
                        transformPoint({r.left(), r.bottom()}), transformPoint({r.right(), r.bottom()})};
    // After a rotation any corner can be the extreme one: a 2x1 rectangle at the origin turned by
    // 90 degrees spans x -1..0 and y 0..2.
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const Point& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

}  // namespace lobwick::platform
