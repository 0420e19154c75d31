#pragma once

#include "platform/math/Vector3D.h"

namespace lobwick::engine {

// Short-lived: the player runs to the target. Recycled through the component pool.
struct Running {
    platform::Vector3D target;
};

}  // namespace lobwick::engine
