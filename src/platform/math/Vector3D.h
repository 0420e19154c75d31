#pragma once

#include <glm/vec3.hpp>

namespace lobwick::platform {

// A 3D point or vector of doubles (court coordinates are feet: x across, y along, z up).
struct Vector3D {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Vector3D() = default;
    constexpr Vector3D(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    explicit Vector3D(const glm::dvec3& v) : x(v.x), y(v.y), z(v.z) {}
    glm::dvec3 toGlm() const { return {x, y, z}; }

    double length() const;
    double lengthSquared() const { return x * x + y * y + z * z; }
    // Scales to length 1 in place and returns the old length. A zero vector stays zero
    // rather than turning into NaNs that would spread through the physics.
    double normalize();
    Vector3D normalized() const;
    double dot(const Vector3D& o) const;
    Vector3D cross(const Vector3D& o) const;
    static double distance(const Vector3D& a, const Vector3D& b);

    Vector3D operator+(const Vector3D& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3D operator-(const Vector3D& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3D operator-() const { return {-x, -y, -z}; }
    Vector3D operator*(double s) const { return {x * s, y * s, z * s}; }
    Vector3D& operator+=(const Vector3D& o) { return *this = *this + o; }
    Vector3D& operator-=(const Vector3D& o) { return *this = *this - o; }
    Vector3D& operator*=(double s) { return *this = *this * s; }
    bool operator==(const Vector3D&) const = default;
};

inline Vector3D operator*(double s, const Vector3D& v) {
    return v * s;
}

}  // namespace lobwick::platform
