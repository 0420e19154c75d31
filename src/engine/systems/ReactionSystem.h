#pragma once

#include "platform/ecs/System.h"

namespace lobwick::engine {

// Holds its place in the world's system table until its behaviour is built; does nothing.
class ReactionSystem : public platform::ecs::System {
  public:
    ReactionSystem() = default;
};

}  // namespace lobwick::engine
