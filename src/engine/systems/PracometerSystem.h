#pragma once

#include "platform/ecs/System.h"

namespace lobwick::engine {

// Holds its place in the world's system table until its behaviour is built; does nothing.
class PracometerSystem : public platform::ecs::System {
  public:
    PracometerSystem() = default;
};

}  // namespace lobwick::engine
