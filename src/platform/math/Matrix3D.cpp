/*
 * Wraps a glm matrix, indexed by column first, behind a row-by-row constructor, and multiplies it
 * with points as column vectors.
 */
#include "platform/math/Matrix3D.h"

namespace lobwick::platform {

Matrix3D::Matrix3D() : _m(1.0) {}

Matrix3D::Matrix3D(const std::array<double, 16>& rowMajor) : _m(1.0) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            _m[c][r] = rowMajor[static_cast<std::size_t>(r * 4 + c)];
}

std::array<double, 4> Matrix3D::transform(const Vector3D& p) const {
    glm::dvec4 v = _m * glm::dvec4(p.x, p.y, p.z, 1.0);
    return {v.x, v.y, v.z, v.w};
}

Vector3D Matrix3D::transformPoint(const Vector3D& p) const {
    auto v = transform(p);
    // Dividing by w brings a projected point back to plain coordinates: (2, 4, 6, 2) becomes (1,
    // 2, 3).
    return {v[0] / v[3], v[1] / v[3], v[2] / v[3]};
}

Matrix3D Matrix3D::operator*(const Matrix3D& o) const {
    Matrix3D r;
    r._m = _m * o._m;
    return r;
}

}  // namespace lobwick::platform
