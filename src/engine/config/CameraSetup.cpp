#include "engine/config/CameraSetup.h"

namespace lobwick::engine {

const platform::Matrix3D CameraSetup::transform({
    4900,
    0,
    0,
    0,
    0,
    -1364.5968017578125,
    -4706.15283203125,
    -2865.673095703125,
    0,
    0.9604393839836121,
    -0.2784891426563263,
    289.2812805175781,
    0,
    0.9604393839836121,
    -0.2784891426563263,
    289.2812805175781,
});

platform::Point CameraSetup::project(const platform::Vector3D& courtPoint) {
    const auto v = transform.transform(courtPoint);
    return {v[0] / v[3], v[1] / v[3]};
}

}  // namespace lobwick::engine
