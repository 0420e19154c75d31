#pragma once

#include <array>

#include <glm/mat4x4.hpp>

#include "platform/math/Vector3D.h"

namespace lobwick::platform {

// A 4x4 matrix of doubles, given and read row by row, applied to column vectors.
class Matrix3D {
  public:
    Matrix3D();  // identity
    explicit Matrix3D(const std::array<double, 16>& rowMajor);

    double at(int row, int column) const { return _m[column][row]; }
    void set(int row, int column, double value) { _m[column][row] = value; }

    // Multiplies (x, y, z, 1) and divides x, y and z by the resulting w. A point on the plane
    // where w is 0 gives infinities or NaN, as the division does.
    Vector3D transformPoint(const Vector3D& p) const;
    // (X, Y, Z, W) before the division.
    std::array<double, 4> transform(const Vector3D& p) const;

    // This matrix applied after `o`.
    Matrix3D operator*(const Matrix3D& o) const;
    bool operator==(const Matrix3D& o) const { return _m == o._m; }

    const glm::dmat4& toGlm() const { return _m; }

  private:
    glm::dmat4 _m;  // GLM is column-major: _m[column][row]
};

}  // namespace lobwick::platform
