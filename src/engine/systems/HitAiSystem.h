#pragma once

#include "platform/ecs/System.h"

namespace lobwick::engine {

// Holds its place in the world's system table until its behaviour is built; does nothing.
class HitAiSystem : public platform::ecs::System {
  public:
    explicit HitAiSystem(bool /*userSide*/) {}
};

}  // namespace lobwick::engine
