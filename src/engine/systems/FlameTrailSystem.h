#pragma once

#include "platform/ecs/System.h"

namespace lobwick::engine {

// Holds its place in the world's system table until its behaviour is built; does nothing.
class FlameTrailSystem : public platform::ecs::System {
  public:
    FlameTrailSystem() = default;
};

}  // namespace lobwick::engine
