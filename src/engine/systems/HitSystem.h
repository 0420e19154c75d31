#pragma once

#include "engine/core/MessageBus.h"
#include "platform/ecs/System.h"

namespace lobwick::engine {

// Holds its place in the world's system table until its behaviour is built; does nothing.
class HitSystem : public platform::ecs::System {
  public:
    explicit HitSystem(MessageBus&) {}
};

}  // namespace lobwick::engine
