#pragma once

#include "platform/math/Matrix3D.h"
#include "platform/math/Point.h"
#include "platform/math/Vector3D.h"

namespace lobwick::engine {

// The fixed pinhole camera from court feet to layout units (before the UI scale), screen y down.
// It stands at (0, -278, 80) ft looking towards the far end, 16.17 degrees down.
struct CameraSetup {
    static const platform::Matrix3D transform;

    // (X / W, Y / W) of the transformed point. Multiply by ScreenSize::scale for pixels.
    static platform::Point project(const platform::Vector3D& courtPoint);
};

}  // namespace lobwick::engine
