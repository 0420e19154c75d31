#pragma once

#include "engine/core/MessageBus.h"
#include "engine/core/Messenger.h"
#include "platform/ecs/System.h"

namespace lobwick::engine {

// Holds its place in the world's system table until its behaviour is built; does nothing.
class ScoreKeeperSystem : public platform::ecs::System {
  public:
    ScoreKeeperSystem(MessageBus&, Messenger&, bool /*debug*/) {}
};

}  // namespace lobwick::engine
