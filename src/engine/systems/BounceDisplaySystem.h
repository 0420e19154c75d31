#pragma once

#include "platform/ecs/System.h"

namespace lobwick::engine {

// Holds its place in the world's system table until its behaviour is built; does nothing.
class BounceDisplaySystem : public platform::ecs::System {
  public:
    BounceDisplaySystem() = default;
};

}  // namespace lobwick::engine
