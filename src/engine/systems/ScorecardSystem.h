#pragma once

#include <memory>

#include "engine/core/MessageBus.h"
#include "engine/core/Messenger.h"
#include "engine/core/UserControl.h"
#include "platform/ecs/System.h"

namespace lobwick::engine {

// Holds its place in the world's system table until its behaviour is built; does nothing.
class ScorecardSystem : public platform::ecs::System {
  public:
    ScorecardSystem(std::shared_ptr<UserControl>, MessageBus&, Messenger&, bool /*autoClose*/) {}
    void setControl(std::shared_ptr<UserControl>) {}
    void pauseInstantaneously() {}
};

}  // namespace lobwick::engine
