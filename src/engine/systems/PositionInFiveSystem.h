#pragma once

#include "platform/ecs/System.h"

namespace lobwick::engine {

// Holds its place in the world's system table until its behaviour is built; does nothing.
class PositionInFiveSystem : public platform::ecs::System {
  public:
    PositionInFiveSystem() = default;
};

}  // namespace lobwick::engine
