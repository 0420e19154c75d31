#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/signals/Signal.h"

namespace lobwick::platform {
class Sound;
class SoundChannel;
}  // namespace lobwick::platform

namespace lobwick::engine {

// The audio system's record of one started sound and the rest of its run.
struct SoundWrapper {
    std::string soundClass;
    std::shared_ptr<platform::Sound> sound;
    std::shared_ptr<platform::SoundChannel> channel;
    std::vector<std::string> sequence;
    // The channel's completion, heard while the sound plays.
    platform::ScopedConnection completion;
};

}  // namespace lobwick::engine
