#pragma once

#include <memory>

#include "engine/core/UserControl.h"
#include "platform/ecs/System.h"

namespace lobwick::engine {

// Holds its place in the world's system table until its behaviour is built; does nothing.
class HitUserSystem : public platform::ecs::System {
  public:
    explicit HitUserSystem(std::shared_ptr<UserControl>) {}
    void setControl(std::shared_ptr<UserControl>) {}
};

}  // namespace lobwick::engine
