/*
 * Length, scaling to unit length and products of 3D vectors, computed by GLM on converted copies;
 * normalized runs normalize on a copy, so a zero vector comes out the same from both.
 */
#include "platform/math/Vector3D.h"

#include <glm/geometric.hpp>

namespace lobwick::platform {

double Vector3D::length() const {
    return glm::length(toGlm());
}

double Vector3D::normalize() {
    double len = length();
    if (len > 0) *this = Vector3D(toGlm() / len);
    return len;
}

Vector3D Vector3D::normalized() const {
    Vector3D v = *this;
    v.normalize();
    return v;
}

double Vector3D::dot(const Vector3D& o) const {
    return glm::dot(toGlm(), o.toGlm());
}

Vector3D Vector3D::cross(const Vector3D& o) const {
    // Order matters: swapping the operands flips the result's sign.
    return Vector3D(glm::cross(toGlm(), o.toGlm()));
}

double Vector3D::distance(const Vector3D& a, const Vector3D& b) {
    return glm::distance(a.toGlm(), b.toGlm());
}

}  // namespace lobwick::platform
