#pragma once

#include <functional>
#include <memory>

namespace lobwick::platform {
class DisplayObjectContainer;
template <class... Args>
class Signal;
namespace ecs {
class System;
}
}  // namespace lobwick::platform

namespace lobwick::engine {

struct MessageBus;

// Builds the game mode's finish system from the bus, the match's display container and the
// frame tick (as a one-argument signal).
using FinishSystemFactory = std::function<std::shared_ptr<platform::ecs::System>(
    MessageBus&, platform::DisplayObjectContainer&, platform::Signal<double>&)>;

}  // namespace lobwick::engine
