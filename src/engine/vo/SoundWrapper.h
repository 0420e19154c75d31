#pragma once

#include <memory>
#include <string>
#include <vector>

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
};

}  // namespace lobwick::engine
