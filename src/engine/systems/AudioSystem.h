#pragma once

#include "platform/ecs/System.h"

namespace lobwick::engine {

// Holds its place in the world's system table until its behaviour is built; does nothing.
class AudioSystem : public platform::ecs::System {
  public:
    explicit AudioSystem(double /*initialVolume*/) {}
    void muteInstantly() {}
    void fadeInDefault() {}
    void fadeOutDefault() {}
    void fadeOut(double /*seconds*/) {}
    void mute() {}
    void unMute() {}
};

}  // namespace lobwick::engine
